/*
 * Opens the popup for missing currency with chosen figures and a purchase action, then counts how
 * often that action runs. Closing by button or by the back key must not run it, and a quick double
 * tap must run it once.
 */
#include "game_support/GameTest.h"
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"

namespace velmora {
namespace {

class NotEnoughCurrencyTest : public GameTest {
public:
    void SetUp() override { Drive("fixture passed=8"); }
};

TEST_F(NotEnoughCurrencyTest, ShowsTheFiguresAndPaysOnceHoweverFastItIsTapped) {
    int purchases = 0;
    UI_NotEnoughCurrencyPopUp::OpenNotEnoughCurrencyPopUp(250, 1200, 7, [&] { ++purchases; });
    Drive("wait 0.5\n expect texts 250\n expect texts 1200\n expect texts 7\n doubletap btnPurchase");
    Drive("until layers !NOT_ENOUGH_CURRENCY 1");
    EXPECT_EQ(purchases, 1);

    // A later opening without an action buys through the last one.
    UI_NotEnoughCurrencyPopUp::OpenNotEnoughCurrencyPopUp(40, 0, 2, {});
    Drive("wait 0.5\n expect texts 40\n tap btnPurchase\n until layers !NOT_ENOUGH_CURRENCY 1");
    // The empty action left the earlier one in place, so the same counter goes from 1 to 2.
    EXPECT_EQ(purchases, 2);
}

TEST_F(NotEnoughCurrencyTest, ClosingBuysNothing) {
    int purchases = 0;
    for (const char* close : {"tap baseButtonClose", "back"}) {
        UI_NotEnoughCurrencyPopUp::OpenNotEnoughCurrencyPopUp(10, 5, 1, [&] { ++purchases; });
        Drive("wait 0.5");
        Drive(close);
        Drive("until layers !NOT_ENOUGH_CURRENCY 1");
    }
    EXPECT_EQ(purchases, 0);
}

}  // namespace
}  // namespace velmora
