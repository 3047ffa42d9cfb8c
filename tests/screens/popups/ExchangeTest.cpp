/*
 * Drives the booster exchange popup through scripted taps and through direct calls, and checks
 * what it does to the diamonds, the booster stock and the level behind it. Inside a level the
 * popup is opened by a booster button and pauses the game; from the lobby `OpenExchange` takes the
 * kind and two callbacks, one for a purchase and one for leaving. Balances are read back from
 * `UserDataManager`.
 */
#include "data/UserDataManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "screens/popups/UI_ExchangePopUp.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// At the last level of the first hotel, with every booster unlocked.
class ExchangeTest : public GameTest {
public:
    void InLevel(int gems) { Drive(fmt::format("fixture passed=26 gems={}\n play\n until gameState Play 10", gems)); }
};

TEST_F(ExchangeTest, BoughtInTheLevelWithJustEnoughDiamondsOnceAndTheLevelGoesOn) {
    InLevel(18);
    Drive("expect boosters.Rocket.count 0\n tap btnDisco\n wait 0.5\n expect layers POPUP_EXCHANGE");
    Drive("expect gameState Pause\n expect texts 18\n expect texts x2\n events");
    const float left = GamePlayController::Instance()->SecondsLeft();
    Drive("wait 2\n doubletap btnOnExchange\n until layers !POPUP_EXCHANGE 1\n wait 0.5");
    Drive("expect gems 0\n expect boosters.Rocket.count 2\n expect gameState Play");
    Drive("expect events click_accept_exchange_DISCO_HELPER");
    // The 2 seconds spent with the popup open must not run off the level clock. The tolerance of
    // 0.6 covers the 0.5 second wait after it has closed.
    EXPECT_NEAR(GamePlayController::Instance()->SecondsLeft(), left, 0.6);
}

TEST_F(ExchangeTest, TooFewDiamondsSendToTheShopAndSpendNothing) {
    // With the store offline the shop cannot open, and says so.
    Drive("service store offline");
    InLevel(17);
    Drive(
        "tap btnMagicWant\n wait 0.5\n tap btnOnExchange\n wait 0.5\n expect layers POPUP_EXCHANGE\n expect layers "
        "POPUP");
    Drive("expect gems 17\n expect boosters.DjinnTonic.count 0\n tap btnClose\n wait 0.5\n tap baseButtonClose");
    Drive("until layers !POPUP_EXCHANGE 1\n wait 0.5\n expect gameState Play\n expect gems 17");
}

TEST_F(ExchangeTest, EachOfferGrantsItsOwnKindForItsPriceAndTellsItsCallerFirst) {
    Drive("fixture passed=26 gems=1000");
    for (const BoosterRewards& kind : kBoosterRewards) {
        const RewardType type = kind.booster;
        SCOPED_TRACE(EnumName(type));
        const int before = UserDataManager::GetAmountDataAsset(type);
        // -1 is no possible stock, so the comparison with `before` also fails if the purchase
        // callback never runs.
        int stockTold = -1, exits = 0;
        UI_ExchangePopUp::OpenExchange(
            type, [&] { stockTold = UserDataManager::GetAmountDataAsset(type); }, [&] { ++exits; });
        Drive("wait 0.5\n expect gameState Default");
        const auto popup = UICanvasController::Instance()->GetCurrentLayer(AbsUICanvas::Position::Bottom);
        const int price = std::stoi(popup->Object().Find("txtAmountGem")->Get<Text>()->GetText());
        // Read anew in each round, because the purchases before it have already drawn on the same
        // 1000 diamonds.
        const int gems = UserDataManager::GetAmountDataAsset(RewardType::DIAMOND);
        Drive("tap btnOnExchange\n until layers !POPUP_EXCHANGE 1\n wait 0.5");
        // The callback saw the old stock, so it ran before the boosters were added.
        EXPECT_EQ(stockTold, before);
        EXPECT_GT(UserDataManager::GetAmountDataAsset(type), before);
        EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::DIAMOND), gems - price);
        EXPECT_EQ(exits, 0);
    }
}

TEST_F(ExchangeTest, ClosingRunsTheExitAndANewRequestReplacesTheOld) {
    Drive("fixture passed=26 gems=1000");
    int firstExits = 0, secondExits = 0;
    UI_ExchangePopUp::OpenExchange(RewardType::SPEED_BOOSTER, {}, [&] { ++firstExits; });
    Drive("wait 0.5\n back\n until layers !POPUP_EXCHANGE 1\n wait 0.5");
    UI_ExchangePopUp::OpenExchange(RewardType::WORK_BOOSTER, {}, [&] { ++secondExits; });
    Drive("wait 0.5\n expect texts \"Super Station\"\n tap baseButtonClose\n wait 0.5");
    // Still 1 after the second popup was closed: the second request's callbacks took the place of
    // the first's.
    EXPECT_EQ(firstExits, 1);
    EXPECT_EQ(secondExits, 1);
    Drive("expect gems 1000");
}

}  // namespace
}  // namespace velmora
