#include <gtest/gtest.h>

#include "game_support/GameTest.h"
#include "screens/sales/PopUpSaleManager.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

const ShopBankDataSpecialPack& Pack(int id) {
    return *PopUpSaleManager::GetDataById(id);
}

void WinOrLose(int times, bool isWin) {
    for (int i = 0; i < times; ++i) PopUpSaleManager::LogEndGame(isWin);
}

/// The quiet lobby of a player well into the first hotel.
class SalesTest : public GameTest {
public:
    SalesTest() { Drive("fixture passed=16\n wait 1"); }

    /// Starts again that much later, and closes what the lobby offers until `key` comes up.
    bool StartUntil(int minutes, UICanvasKey key) {
        Drive(fmt::format(
            "restart {}\n until targets objButtonStart\n tap objButtonStart\n until loading false\n wait 4", minutes));
        for (int round = 0; round < 10; ++round) {
            const auto layers = UICanvasController::Instance();
            if (layers->GetLayer(key)) return true;
            for (AbsUICanvas* layer : layers->OpenLayers()) {
                if (layer->layerKey != UICanvasKey::CANVAS_MAIN_MENU) layer->Close();
            }
            Drive("wait 1");
        }
        return false;
    }
};

// Pack 3 waits for level 15; a once pack was shown at level 16, so only a winning streak lets it in within ten levels.
TEST_F(SalesTest, FourWinsInARowOrAWinAfterExactlyFourLossesWaiveTheGapOfOncePacks) {
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_SMALL_WINNER_SHOWED, 0);
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET, 16);
    const ShopBankDataSpecialPack& once = Pack(3);
    ASSERT_EQ(once.popUpType, SpecialPopUpType::ONCE_IN_LIFETIME);

    WinOrLose(3, true);
    WinOrLose(1, false);
    WinOrLose(3, true);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(once)) << "a loss breaks the streak";
    WinOrLose(1, true);
    EXPECT_TRUE(PopUpSaleManager::IsAllowActive(once));
    WinOrLose(2, false);
    EXPECT_TRUE(PopUpSaleManager::IsAllowActive(once)) << "the exception lasts for the run";

    // A once pack shown in this run keeps every other away; the day's second is the last.
    PopUpSaleManager::ShowPack(once);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(Pack(2)));
    EXPECT_EQ(PopUpSaleManager::amountSmallWinnerShowToday(), 1);
    Drive("restart 5\n until targets objButtonStart\n tap objButtonStart\n until loading false\n wait 4");
    // The packs of the new run are its own.
    const ShopBankDataSpecialPack& again = Pack(3);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(again)) << "a new run starts without the exception";
    WinOrLose(4, false);
    WinOrLose(1, true);
    EXPECT_TRUE(PopUpSaleManager::IsAllowActive(again));
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_SMALL_WINNER_SHOWED, PopUpSaleManager::kOncePerDay);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(again)) << "two a day at most";
}

TEST_F(SalesTest, FourLossesLetTheHelpingHandInOnceAndAnyPackShownTakesThatAway) {
    const ShopBankDataSpecialPack& helping = Pack(9);
    WinOrLose(3, false);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(helping));
    WinOrLose(1, false);
    EXPECT_TRUE(PopUpSaleManager::IsAllowActive(helping));
    PopUpSaleManager::ShowPack(Pack(2));
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(helping));
    WinOrLose(4, false);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(helping)) << "the fifth and later losses grant nothing more";
}

// Three count-downs and two icons: each icon keeps counting the pack of its place in the list, also after one in the
// middle is bought, and the third waits for an icon without harm.
TEST_F(SalesTest, IconsFollowTheCountingListAfterAPackInTheMiddleLeavesIt) {
    for (const int id : {6, 8, 9}) PopUpSaleManager::ShowPack(Pack(id));
    Drive("wait 1.5\n expect sales.counting [6,8,9]\n expect sales.icons [6,8]");
    PopUpSaleManager::SetBoughtPack(8);
    Drive("wait 1.5\n expect sales.counting [6,9]\n expect sales.icons [6,9]");
    Drive("tap saleIcon1\n until layers POPUP_SALE 3\n expect sales.shown 9");
    // The helping hand runs for 30 minutes, the hot deal for 60.
    Drive("restart 40\n until targets objButtonStart\n tap objButtonStart\n until loading false\n wait 4");
    Drive("expect sales.counting [6]\n expect sales.icons [6]\n expect sales.done 9");
}

// A hot deal waits for its pack to be done, and comes at most once a day; its day mark goes with the day.
TEST_F(SalesTest, AHotDealComesOnceADayAfterItsPackIsDone) {
    const ShopBankDataSpecialPack& hot = Pack(6);
    ASSERT_EQ(hot.showCondition, ShowCondition::SHOW_IF_LOGIN_N_OTHER_PACK_DONE);
    PlayerPrefs::DeleteKey(PopUpSaleManager::KEY_HOT_DEAL_SHOWED_TODAY);
    PlayerPrefs::SetInt(fmt::format(fmt::runtime(PopUpSaleManager::KEY_SAVE_SPECIAL_PACK_DONE), hot.idPackDone), 1);
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(hot)) << "the lobby has refreshed already";

    PopUpSaleManager::ShowPack(hot);
    EXPECT_TRUE(PopUpSaleManager::isShowedHotDealToday());
    EXPECT_EQ(PopUpSaleManager::ListIdPackCounting().back(), hot.id);
    PopUpSaleManager::DayAfterLastTimePlay(0);
    EXPECT_TRUE(PopUpSaleManager::isShowedHotDealToday());
    PopUpSaleManager::DayAfterLastTimePlay(1);
    EXPECT_FALSE(PopUpSaleManager::isShowedHotDealToday());
    EXPECT_EQ(PopUpSaleManager::amountSmallWinnerShowToday(), 0);
}

// Bought, a pack is done; once its done mark is taken away (as a reactivating pack does), only a pack that may be
// bought many times comes back, and showing it clears its bought mark.
TEST_F(SalesTest, OnlyAPackThatMayBeBoughtManyTimesComesBackAfterItsPurchase) {
    Drive("fixture passed=40\n wait 1");
    const ShopBankDataSpecialPack& many = Pack(5);
    const ShopBankDataSpecialPack& once = Pack(4);
    ASSERT_TRUE(many.isAllowBuyManyTime);
    ASSERT_FALSE(once.isAllowBuyManyTime);
    for (const auto* pack : {&many, &once}) {
        PopUpSaleManager::SetBoughtPack(pack->id);
        EXPECT_FALSE(PopUpSaleManager::IsAllowActive(*pack)) << "done once bought";
        PlayerPrefs::DeleteKey(fmt::format(fmt::runtime(PopUpSaleManager::KEY_SAVE_SPECIAL_PACK_DONE), pack->id));
    }
    Drive("restart 5\n until targets objButtonStart\n tap objButtonStart\n until loading false\n wait 4");
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_SMALL_WINNER_SHOWED, 0);
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET, 0);
    EXPECT_TRUE(PopUpSaleManager::IsAllowActive(Pack(5)));
    EXPECT_FALSE(PopUpSaleManager::IsAllowActive(Pack(4)));
    PopUpSaleManager::ShowPack(Pack(5));
    EXPECT_FALSE(PopUpSaleManager::IsThisPackBought(5));
    EXPECT_TRUE(PopUpSaleManager::IsThisPackBought(4));
}

// The weekend sale opens by itself once on each weekend day, shows some of the shop's diamond packs doubled with
// their prices, and leads to the shop.
TEST_F(SalesTest, TheWeekendSaleOpensOnceEachWeekendDayAndLeadsToTheShop) {
    const int today = static_cast<int>(TimeManager::GetNow().DayOfWeek());
    const int toSaturday = (static_cast<int>(Weekday::Saturday) - today + 7) % 7;
    ASSERT_TRUE(StartUntil((toSaturday == 0 ? 7 : toSaturday) * 1440, UICanvasKey::WEEKEND_SALE));
    Drive("wait 1\n expect texts 110\n expect texts 220\n expect texts $4.99\n expect texts 4800");
    Drive("tap btnGoToShop\n until layers SHOP 3\n expect layers !WEEKEND_SALE");
    EXPECT_FALSE(StartUntil(60, UICanvasKey::WEEKEND_SALE));
    EXPECT_TRUE(StartUntil(1440, UICanvasKey::WEEKEND_SALE));
    EXPECT_FALSE(StartUntil(1440, UICanvasKey::WEEKEND_SALE));
}

}  // namespace
}  // namespace velmora
