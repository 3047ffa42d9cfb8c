/*
 * Checks the life of a hot season: none runs unasked, one that is activated lasts its time and is
 * then recorded as done, and its screen turns from an introduction into the tree. Time is moved by
 * restarting the game a number of minutes later, so the end is found on a new start.
 */
#include "game_support/GameTest.h"
#include "lobby/season/HotSeasonManager.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

class HotSeasonTest : public GameTest {
public:
    HotSeasonTest() { Drive("fixture passed=12"); }

    static UI_HotSeasonIntroNTree* Screen() {
        return UICanvasController::Instance()->GetLayer<UI_HotSeasonIntroNTree>();
    }
};

TEST_F(HotSeasonTest, NothingStartsASeason) {
    EXPECT_FALSE(HotSeasonManager::IsHaveHotSeasonNow());
    EXPECT_EQ(HotSeasonManager::Instance()->currentSeason, nullptr);
    Drive("expect targets !hotSeason");
}

TEST_F(HotSeasonTest, ASeasonRunsUntilItsEndAndIsThenDone) {
    const auto manager = HotSeasonManager::Instance();
    const HotSeasonData* season = manager->GetHotSeasonByKey(1);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(manager->GetHotSeasonByKey(99), nullptr);

    manager->ActiveHotel(*season);
    Drive("until layers HOT_SEASON_INTRO_N_TREE 3");
    EXPECT_TRUE(HotSeasonManager::IsHaveHotSeasonNow());
    // The tolerance of 0.1 minutes covers the time spent waiting for the screen.
    EXPECT_NEAR((HotSeasonManager::GetExpireTime() - TimeManager::GetNow()).TotalMinutes(), 90, 0.1);

    // A new start finds the running season again; its end is seen when the lobby is shown after it.
    Drive("restart 91\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading false");
    EXPECT_FALSE(HotSeasonManager::IsHaveHotSeasonNow());
    // One minute past the 90 is enough to end season 1; season 2 never ran and must not be marked
    // with it.
    EXPECT_TRUE(HotSeasonManager::IsThisHotSeasonDone(1));
    EXPECT_FALSE(HotSeasonManager::IsThisHotSeasonDone(2));
    EXPECT_EQ(HotSeasonManager::Instance()->currentSeason, nullptr);
}

TEST_F(HotSeasonTest, TheIntroductionTurnsIntoTheTreeInPlaceOfClosing) {
    // The call returns a reference to the flag, which must be set before the screen opens for the
    // introduction to show.
    UI_HotSeasonIntroNTree::isEnableIntro() = true;
    Drive(R"(open HOT_SEASON_INTRO_N_TREE
             expect texts "01h 30m"
             expect texts "The high season is here! Serve guests who pay in diamonds and climb the tree for gifts."
             tap btnOk
             wait 1.5
             expect layers HOT_SEASON_INTRO_N_TREE
             expect texts "Lvl 17"
             expect texts "Lvl 20")");
    // Looked up after the tap: the same kind of layer is still open and has only changed its
    // content.
    UI_HotSeasonIntroNTree* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsShowingIntro());
    EXPECT_EQ(screen->CheckPointCount(), 11u);
    // The button that led from the introduction to the tree now closes the screen.
    Drive("tap btnOk\nuntil layers !HOT_SEASON_INTRO_N_TREE 2");
}

}  // namespace
}  // namespace velmora
