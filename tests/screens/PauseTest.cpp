/*
 * Pauses running levels and checks that the popup shows the current level, resumes it, and asks
 * before quitting. Pause() has to start from the lobby, since it begins the level itself.
 */
#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "screens/results/UI_Pause.h"

namespace velmora {
namespace {

class PauseTest : public GameTest {
public:
    void Pause() { Drive("play\n until gameState Play 10\n tap btnPause\n wait 0.5\n expect gameState Pause"); }
};

TEST_F(PauseTest, EveryOpeningShowsTheLevelOfTheMomentAndContinuingResumesIt) {
    Drive("fixture passed=3");
    Pause();
    Drive("expect texts \"Level 4\"\n tap btnContinues\n until gameState Play 1");
    GamePlayController::Instance()->QuitGame();
    // The level is counted from 0 and shown from 1, so 6 must read as Level 7.
    UserDataManager::SetCurrentLevel(6);
    Drive("wait 2");
    Pause();
    Drive("expect texts \"Level 7\"\n expect texts !\"Level 4\"\n back\n until gameState Play 1");
}

TEST_F(PauseTest, QuittingAsksFirstAndATutorialCanTakeTheQuitAway) {
    Drive("fixture passed=3");
    Pause();
    Drive("tap btnQuit\n until layers CONFIRM_QUIT 1\n wait 0.5\n expect gameState Pause\n doubletap btnQuit");
    Drive("until gameState Default 3\n expect layers CANVAS_MAIN_MENU\n expect lives 4\n wait 2");

    UI_Pause::isEnableQuitButton() = false;
    Pause();
    Drive("expect targets !btnQuit\n tap btnContinues\n until gameState Play 1");
    // The flag is shared by the whole process, so it is put back for the tests that follow.
    UI_Pause::isEnableQuitButton() = true;
}

}  // namespace
}  // namespace velmora
