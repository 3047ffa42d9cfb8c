/*
 * Tests the shop from its opening to the payout, with a scripted store that buys, cancels or is
 * offline. Most tests bring the store up first, since the lobby's buttons open the shop only when
 * it is ready, then tap a tile and compare the balances before and after. The session clock is set
 * by hand where weekend doubling or a sale's countdown matters. Other tests look at the layout:
 * which tiles are active, the weekend tags and the width of the purchase board.
 */
#include <fstream>

#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "platform/desktop/DesktopAttribution.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/shop/ShopData.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "screens/shop/UI_Shop.h"
#include "services/store/InAppPurchaseController.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// Fixed dates keep the weekend rule independent of the day on which the tests run.
const DateTime kMonday{2026, 3, 2, 9};
const DateTime kSaturday{2026, 3, 7, 9};
const DateTime kSunday{2026, 3, 8, 9};

class ShopTest : public GameTest {
public:
    ShopTest() { Drive("fixture gems=50 coins=100"); }

    /// What the lobby does when it is made: brings up the store.
    void StartStore() {
        // The wait after this call gives the store time to come up; a tap on a shop button before
        // then would bring a message instead of the shop.
        InAppPurchaseController::Find()->InitializePurchasing(ProductDefine::arr, {}, {});
        Drive("wait 1");
    }

    static int Amount(RewardType type) { return UserDataManager::GetAmountDataAsset(type); }
};

TEST_F(ShopTest, APackBoughtByTapsPaysByItsProductItsDiamondsDoubledOnlyOnAWeekendAndListsThePlainAmounts) {
    struct Case {
        DateTime now;
        const char* tile;
        int gems, coins;
    };
    // Monday comes again after the weekend days, so a doubling that outlived the weekend would
    // show. Only diamonds double: big1 gives 640 instead of 320 on Saturday, while its coins stay
    // at 4000.
    const Case cases[] = {
        {kMonday, "small1/btnOnClickBuy", 110, 0},
        {kSunday, "small1/btnOnClickBuy", 220, 0},
        {kSaturday, "big1/btnOnClickBuy", 640, 4000},
        {kMonday, "big1/btnOnClickBuy", 320, 4000},
    };
    StartStore();
    Drive("service store buy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        session.clock->Set(c.now);
        // The balances grow from case to case, so each case is judged by the difference it makes.
        const int gems = Amount(RewardType::DIAMOND), coins = Amount(RewardType::COIN);
        Drive(
            fmt::format("until targets btnShop 3\n tap btnShop\n until layers SHOP 2\n wait 0.6\n tap {}\n until "
                        "layers PURCHASE_DONE 2",
                        c.tile));
        EXPECT_EQ(Amount(RewardType::DIAMOND) - gems, c.gems);
        EXPECT_EQ(Amount(RewardType::COIN) - coins, c.coins);
        // The board lists the plain amount even when twice as much was paid: on Sunday 220 / 2
        // gives x110, on Monday 110 / 1 gives the same.
        Drive(fmt::format("wait 0.6\n expect texts x{}", c.gems / (ShopPacks::IsHaveWeekendSale() ? 2 : 1)));
        // Both layers have to be gone before the next case, which starts by tapping the shop
        // button in the lobby.
        Drive("tap btnOk\n until layers !PURCHASE_DONE 2\n wait 0.6\n tap baseButtonClose\n until layers !SHOP 2");
    }
    EXPECT_FALSE(ShopPacks::GrantProduct("com.velmora.smallwinner1"));
}

TEST_F(ShopTest, ACancelledPurchaseGrantsNothingAndShowsNoPurchase) {
    StartStore();
    Drive("service store cancel\n tap btnShop\n until layers SHOP 2\n wait 0.6\n tap small0/btnOnClickBuy");
    Drive("until layers POPUP 2\n expect layers !PURCHASE_DONE\n expect gems 50");
}

TEST_F(ShopTest, TheLobbysShopButtonAndDiamondPlusOpenTheShopOnlyOnceTheStoreIsReady) {
    // The lobby brings the store up by itself, and each of these buttons tries again: offline, it stays down.
    Drive("service store offline\n fixture gems=50 coins=100");
    for (const char* button : {"Right/btnShop", "gem_pill/btnPlus"}) {
        SCOPED_TRACE(button);
        Drive(fmt::format("until targets {0} 3\n tap {0}\n until layers POPUP 2\n expect layers !SHOP\n wait 0.6",
                          button));
        Drive("tap btnClose\n until layers !POPUP 2\n wait 0.3");
    }
    Drive("service store buy");
    StartStore();
    for (const char* button : {"Right/btnShop", "gem_pill/btnPlus"}) {
        SCOPED_TRACE(button);
        Drive(
            fmt::format("until targets {0} 3\n tap {0}\n until layers SHOP 2\n wait 0.6\n tap baseButtonClose\n until "
                        "layers !SHOP 2",
                        button));
        Drive("wait 0.3");
    }
    std::ifstream file(userFolder.Path() / DesktopAttribution::kFileName);
    // Reads the whole attribution file, so that the events of both the offline and the ready half
    // of the test are in view.
    const std::string told{std::istreambuf_iterator<char>(file), {}};
    int shown = 0;
    // Each search starts one character after the last hit, which counts every occurrence once.
    for (size_t at = told.find("shop_shown"); at != std::string::npos; at = told.find("shop_shown", at + 1)) ++shown;
    // One for each of the two openings with the store ready; the two offline taps must not have
    // been reported as a shop shown.
    EXPECT_EQ(shown, 2);
}

TEST_F(ShopTest, ARunningSalePackTakesTheSecondBundlesPlaceWithItsCountdownAndIsBoughtThere) {
    StartStore();
    Drive("service store buy");
    const ShopBankDataSpecialPack& pack = *PopUpSaleManager::GetDataById(1);
    PopUpSaleManager::ShowPack(pack);
    // Puts the clock 45 seconds before the pack's end. The waits of 0.5 and 1.2 seconds below use
    // up nearly two of them, so the countdown reads 43s when it is checked. Changing a wait
    // changes that figure.
    session.clock->Set(PopUpSaleManager::GetDateTimeEstimate(1) - TimeSpan::FromSeconds(45));
    Drive("wait 0.5\n until targets Right/btnShop 3\n tap Right/btnShop\n until layers SHOP 2\n wait 1.2");
    Drive(fmt::format("expect targets special/btnOnClickBuy\n expect targets !big1/btnOnClickBuy\n expect texts -{}%",
                      pack.saleOffValue));
    Drive("expect texts 43s");
    const int coins = Amount(RewardType::COIN);
    Drive("tap special/btnOnClickBuy\n until layers PURCHASE_DONE 2\n wait 0.6");
    // The pack's first reward is its coins, so the gain must equal that entry exactly, with
    // nothing from the bundle whose place it took.
    EXPECT_EQ(Amount(RewardType::COIN) - coins, pack.listRewards[0].amount);
    EXPECT_TRUE(PopUpSaleManager::IsThisPackBought(1));
    Drive(fmt::format("expect texts x{}\n tap btnOk\n until layers !PURCHASE_DONE 2\n wait 0.6",
                      pack.listRewards[0].amount));
    // The shop is closed and opened again, because the tiles are checked as a new opening lays
    // them out: the bought pack is gone and big1 is back in its place.
    Drive(
        "tap baseButtonClose\n until layers !SHOP 2\n until targets Right/btnShop 3\n tap Right/btnShop\n until layers "
        "SHOP 2\n wait 0.6");
    Drive("expect targets !special/btnOnClickBuy\n expect targets big1/btnOnClickBuy");
}

TEST_F(ShopTest, TooFewDiamondsInTheExchangeOpenTheShopOnceTheStoreIsReady) {
    Drive("fixture passed=26 gems=0\n play\n until gameState Play 10");
    StartStore();
    // The same tap that brings a message while the store is offline leads to the shop here. With 0
    // diamonds at the start, the 20 checked below come from the purchase alone.
    Drive("tap btnDisco\n wait 0.5\n tap btnOnExchange\n until layers SHOP 2\n wait 0.6\n expect targets btnMoreOffer");
    Drive("service store buy\n tap small0/btnOnClickBuy\n until layers PURCHASE_DONE 2\n expect gems 20");
}

TEST_F(ShopTest, ThePurchaseDoneBoardFitsItsRewardsAndNeverNarrowsBelowItsLeast) {
    const auto done = UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE);
    SceneObject& board = *done->Object().Find("targetTween");
    done->SetData({{RewardType::DIAMOND, 20}});
    // A single reward needs less room than the least width, so the board stops at `MIN_WIDTH`.
    EXPECT_FLOAT_EQ(board.ExtraSize().x, UI_PurchaseDone::MIN_WIDTH);
    done->SetData({{RewardType::DIAMOND, 150},
                   {RewardType::COIN, 2000},
                   {RewardType::SPEED_BOOSTER, 2},
                   {RewardType::WORK_BOOSTER, 2}});
    // The cell's width is read from the scene rather than written out, so the expected sum follows
    // a change of the cell. Only the fixed 15 and 116 have to be kept in step with the board.
    const float cell = done->Object().Find("cell0")->ExtraSize().x;
    EXPECT_FLOAT_EQ(board.ExtraSize().x, 4 * cell + 15 + 116);
}

TEST_F(ShopTest, OpensOnThreeDiamondPacksAndTwoBundlesAndMoreOffersShowsTheRestUntilItOpensAgain) {
    Drive("open SHOP\n wait 0.6\n expect targets btnMoreOffer");
    // Looks the shop up at each call, since the test closes and reopens it between counts. All
    // eleven tiles have to exist by name, shown or hidden; an active one adds 1.
    const auto activeTiles = [] {
        const auto shop = UICanvasController::Instance()->GetCurrentLayer(AbsUICanvas::Position::Bottom);
        int count = 0;
        for (const char* name :
             {"small0", "small1", "small2", "small3", "small4", "small5", "big0", "big1", "big2", "big3", "big4"}) {
            count += shop->Object().Find(name)->IsActive();
        }
        return count;
    };
    EXPECT_EQ(activeTiles(), 5);
    Drive("tap btnMoreOffer\n wait 1\n expect targets !btnMoreOffer");
    EXPECT_EQ(activeTiles(), 11);
    Drive("tap baseButtonClose\n until layers !SHOP 2\n open SHOP\n wait 0.6\n expect targets btnMoreOffer");
    EXPECT_EQ(activeTiles(), 5);
}

TEST_F(ShopTest, AShopFirstOpenedOnASundayPromisesNothingDoubledOnMonday) {
    session.clock->Set(kSunday);
    UICanvasController::Instance()->ShowLayer(UICanvasKey::SHOP);
    Drive("wait 0.6");
    auto shop = UICanvasController::Instance()->GetCurrentLayer(AbsUICanvas::Position::Bottom);
    EXPECT_TRUE(shop->Object().Find("small0")->Find("tag")->IsActive());
    Drive("tap baseButtonClose\n until layers !SHOP 2");
    // The day changes between two openings within one session. A shop that kept what it had worked
    // out on Sunday would still show its tags here.
    session.clock->Set(kMonday);
    UICanvasController::Instance()->ShowLayer(UICanvasKey::SHOP);
    Drive("wait 0.6");
    shop = UICanvasController::Instance()->GetCurrentLayer(AbsUICanvas::Position::Bottom);
    EXPECT_FALSE(shop->Object().Find("small0")->Find("tag")->IsActive());
    EXPECT_FALSE(shop->Object().Find("big0")->Find("saleAmount")->IsActive());
}

}  // namespace
}  // namespace velmora
