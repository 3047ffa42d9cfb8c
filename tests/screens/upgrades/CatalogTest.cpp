/*
 * Checks how the catalogue treats the hotel's recommended path when an upgrade is already running,
 * and what the debug reset leaves in the save. The tests write tiers and the path index straight
 * into `UserDataManager`, then open the catalogue or restart the game and read the index back. The
 * coral room's second tier serves as the step under test, and its place is looked up in the game
 * data.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeItem.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr int kCoralRoom = 21;

class CatalogTest : public GameTest {
public:
    /// Where the first hotel's recommended path asks for the coral room's second tier.
    static int CoralSecondTier() {
        const auto& path = GameDataManager::Instance()->GetOrderByHotel().listRecommendOrder;
        // Matches both the item and the tier, as the path may name the same item at several tiers.
        const auto step = std::ranges::find_if(
            path, [](const RecommendOrder& each) { return each.id == kCoralRoom && each.tier == 2; });
        EXPECT_NE(step + 1, path.end());
        EXPECT_NE(step[1].id, kCoralRoom) << "the next step is another item's";
        // The position counted from 0, in the form in which the recommend index is stored.
        return static_cast<int>(step - path.begin());
    }

    static bool AnyRecommended() {
        const auto catalog = UICanvasController::Instance()->GetLayer<PopupCatalog>();
        return std::ranges::any_of(catalog->Rows(), [](const Ref<UpgradeItem>& row) { return row->IsRecommended(); });
    }
};

TEST_F(CatalogTest, AStepWaitsWhileItsItemIsOnItsWayToALowerTierAndPassesWhenItIsOnItsWayThere) {
    // The index stands at the step for tier 2 in both cases. From tier 0 the running upgrade ends
    // at 1, so the step is still open; from tier 1 it ends at 2, which is what the step asks for.
    const struct {
        int tier;
        bool waits;
        std::string_view why;
    } cases[] = {
        {0, true, "the first tier is on its way: the second is still to be bought"},
        {1, false, "the second tier is on its way: the step is as good as taken"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        Drive("fixture passed=10 coins=50000 gems=50");
        const int step = CoralSecondTier();
        UserDataManager::SetUpgraded(kCoralRoom, each.tier);
        UserDataManager::SetCurrentHotelRecommendIndex(step);
        UserDataManager::SetUpgrading(kCoralRoom);
        Drive("tap btnUpgrade\nuntil layers CATALOG 2\nwait 1");
        if (each.waits) {
            EXPECT_EQ(UserDataManager::GetCurrentHotelRecommendIndex(), step);
            // While the step waits, no row may carry the mark, not even the coral room's own, as
            // it cannot be bought during its upgrade.
            EXPECT_FALSE(AnyRecommended());
        } else {
            // Only asks that the index moved on, since the steps after it may be passed as well.
            EXPECT_GT(UserDataManager::GetCurrentHotelRecommendIndex(), step);
        }
    }
}

// The debug reset takes the hotel back to no upgrade and to the start of its path, in the save.
TEST_F(CatalogTest, AResetTakesTheNamedHotelBackToNoUpgradeInTheSave) {
    Drive("fixture passed=10 coins=50000 gems=50");
    UserDataManager::SetUpgraded(kCoralRoom, 2);
    UserDataManager::SetCurrentHotelRecommendIndex(3);
    // Tier 2 and index 3 are saved before the reset. The restart then shows that the reset reached
    // the save and not just the values in memory.
    UserDataManager::LocalSave();
    // The reset counts hotels from one higher than `GetCurrentLocation` does.
    PopupCatalog::ResetUpgrade(UserDataManager::GetCurrentLocation() + 1);
    Drive("restart\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading false 20");
    EXPECT_EQ(UserDataManager::GetItemTier(kCoralRoom), 0);
    EXPECT_EQ(UserDataManager::GetCurrentHotelRecommendIndex(), 0);
}

}  // namespace
}  // namespace velmora
