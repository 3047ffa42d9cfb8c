#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "screens/shop/ShopData.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "screens/shop/UI_Shop.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

const DateTime kMonday{2026, 3, 2, 9};
const DateTime kSaturday{2026, 3, 7, 9};
const DateTime kSunday{2026, 3, 8, 9};

class ShopTest : public GameTest {
public:
    ShopTest() { Drive("fixture gems=50 coins=100"); }

    static int Amount(RewardType type) { return UserDataManager::GetAmountDataAsset(type); }
};

TEST_F(ShopTest, APackPaysByItsProductItsDiamondsDoubledOnlyOnAWeekendAndListsThePlainAmounts) {
    struct Case {
        DateTime now;
        const char* productId;
        int gems, coins;
    };
    const Case cases[] = {
        {kMonday, "com.velmora.110gems", 110, 0},
        {kSunday, "com.velmora.110gems", 220, 0},
        {kSaturday, "com.velmora.porter", 640, 4000},
        {kMonday, "com.velmora.porter", 320, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        session.clock->Set(c.now);
        const int gems = Amount(RewardType::DIAMOND), coins = Amount(RewardType::COIN);
        ASSERT_TRUE(ShopPacks::GrantProduct(c.productId));
        Drive("wait 0.6\n expect layers PURCHASE_DONE");
        EXPECT_EQ(Amount(RewardType::DIAMOND) - gems, c.gems);
        EXPECT_EQ(Amount(RewardType::COIN) - coins, c.coins);
        Drive(fmt::format("expect texts x{}", c.gems / (ShopPacks::IsHaveWeekendSale() ? 2 : 1)));
        Drive("tap btnOk\n until layers !PURCHASE_DONE 2");
    }
    EXPECT_FALSE(ShopPacks::GrantProduct("com.velmora.smallwinner1"));
    EXPECT_FALSE(ShopPacks::GrantProduct("com.velmora.nothing"));
}

TEST_F(ShopTest, ThePurchaseDoneBoardFitsItsRewardsAndNeverNarrowsBelowItsLeast) {
    const auto done = UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE);
    SceneObject& board = *done->Object().Find("targetTween");
    done->SetData({{RewardType::DIAMOND, 20}});
    EXPECT_FLOAT_EQ(board.ExtraSize().x, UI_PurchaseDone::MIN_WIDTH);
    done->SetData({{RewardType::DIAMOND, 150},
                   {RewardType::COIN, 2000},
                   {RewardType::SPEED_BOOSTER, 2},
                   {RewardType::WORK_BOOSTER, 2}});
    const float cell = done->Object().Find("cell0")->ExtraSize().x;
    EXPECT_FLOAT_EQ(board.ExtraSize().x, 4 * cell + 15 + 116);
}

TEST_F(ShopTest, OpensOnThreeDiamondPacksAndTwoBundlesAndMoreOffersShowsTheRestUntilItOpensAgain) {
    Drive("open SHOP\n wait 0.6\n expect targets btnMoreOffer");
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
    session.clock->Set(kMonday);
    UICanvasController::Instance()->ShowLayer(UICanvasKey::SHOP);
    Drive("wait 0.6");
    shop = UICanvasController::Instance()->GetCurrentLayer(AbsUICanvas::Position::Bottom);
    EXPECT_FALSE(shop->Object().Find("small0")->Find("tag")->IsActive());
    EXPECT_FALSE(shop->Object().Find("big0")->Find("saleAmount")->IsActive());
}

}  // namespace
}  // namespace velmora
