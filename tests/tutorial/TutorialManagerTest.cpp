#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "level/GamePlayController.h"
#include "screens/results/UI_Pause.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// Two talks in a level, each ended by a tap on the panel; the second lets the level play on.
constexpr std::string_view kTwoTalks = R"({"listTutorialController": [
  {"id": 901, "showTutAt": "INGAME", "levelShow": 0, "isThisTutOnlyShowOnce": ONCE, "isLogToFirebase": LOG,
   "listStep": [
     {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]},
     {"contentShow": "tut_skip", "listAction": ["TutorialActionMarkCheckPointTutFromHere", "TutorialActionShowDataStep",
                                                "TutorialActionWaitForTutCanvasClick"]},
     {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick",
                                                "TutorialActionShowBlankPanel"]}
   ]}
]})";

std::string Tutorials(bool once, bool log) {
    std::string json(kTwoTalks);
    json.replace(json.find("ONCE"), 4, once ? "true" : "false");
    json.replace(json.find("LOG"), 3, log ? "true" : "false");
    return json;
}

class TutorialManagerTest : public TutorialTest {
public:
    void PlayLevel(bool once = true, bool log = false) {
        Drive("fixture\nplay\nuntil gameState Play 10");
        SetTutorials(Tutorials(once, log));
        Request();
    }

    void TapPanel() { Drive("wait 0.05\ntap imgPanel\nwait 0.1"); }

    std::vector<std::string> StepEvents() {
        std::vector<std::string> names;
        for (const RecordedEvent& event : session.events) {
            if (event.name.starts_with("click_tut_901")) names.push_back(event.name);
        }
        session.events.clear();
        return names;
    }
};

TEST_F(TutorialManagerTest, RunsItsStepsInOrderAndEndsDoneWithTheLevelGivenBack) {
    PlayLevel();
    EXPECT_EQ(Running(), 901);
    EXPECT_TRUE(UICanvasController::Instance()->isDisableBack);
    EXPECT_EQ(Time::Scale(), 0) << "a talk holds the level";
    EXPECT_TRUE(Overlay().IsTalkShown());

    TapPanel();
    EXPECT_EQ(StepIndex(), 1);
    TapPanel();
    EXPECT_EQ(StepIndex(), 2);
    TapPanel();
    EXPECT_EQ(Running(), -1);
    EXPECT_TRUE(Manager().IsThisTutDone(901));
    EXPECT_FALSE(UICanvasController::Instance()->isDisableBack);
    EXPECT_EQ(Time::Scale(), 1);
    Drive("wait 1");
    EXPECT_EQ(GamePlayController::Instance()->gameState, GameState::Play);
    EXPECT_LT(GamePlayController::Instance()->SecondsLeft(), GamePlayController::Instance()->Level().time)
        << "the clock runs again";

    Request();
    EXPECT_EQ(Running(), -1) << "a once-only tutorial does not come back";
}

TEST_F(TutorialManagerTest, ATutorialThatIsNotOnceOnlyStartsAgainAtItsCheckpoint) {
    PlayLevel(/*once=*/false, /*log=*/false);
    TapPanel();
    TapPanel();
    TapPanel();
    EXPECT_FALSE(Manager().IsThisTutDone(901));
    StepEvents();

    Request();
    EXPECT_EQ(StepIndex(), 2) << "the second step marked the third as where to start";
    EXPECT_THAT(StepEvents(), testing::IsEmpty()) << "the resumed step is logged only when asked for";
}

TEST_F(TutorialManagerTest, StepEventsFollowTheLogSwitchForTheFirstStepOnly) {
    PlayLevel(/*once=*/true, /*log=*/true);
    TapPanel();
    EXPECT_THAT(StepEvents(), testing::ElementsAre("click_tut_901_step_0", "click_tut_901_step_1"));
    Manager().OnSkipTut();

    PlayerPrefs::SetInt(TutorialManager::CheckpointKey(901), 1);
    PlayerPrefs::DeleteKey(TutorialManager::DoneKey(901));
    SetTutorials(Tutorials(/*once=*/true, /*log=*/false));
    Request();
    TapPanel();
    EXPECT_THAT(StepEvents(), testing::ElementsAre("click_tut_901_step_2"));
}

TEST_F(TutorialManagerTest, ACheckpointPastTheLastStepCountsAsDone) {
    Drive("fixture\nplay\nuntil gameState Play 10");
    PlayerPrefs::SetInt(TutorialManager::CheckpointKey(901), 3);
    SetTutorials(Tutorials(/*once=*/false, /*log=*/false));
    Request();
    EXPECT_EQ(Running(), -1);
    EXPECT_TRUE(Manager().IsThisTutDone(901));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialManagerTest, SkippingMarksItDoneAndGivesBackAllThatItHeld) {
    PlayLevel(/*once=*/false);
    UI_Pause::isEnableQuitButton() = false;
    Input::Switches().detectsInterface = false;
    Overlay().SetStateRaycastTarget(false);

    Manager().OnSkipTut();
    EXPECT_EQ(Running(), -1);
    EXPECT_TRUE(Manager().IsThisTutDone(901)) << "done, though it is not once-only";
    EXPECT_TRUE(UI_Pause::isEnableQuitButton());
    EXPECT_TRUE(Input::Switches().detectsInterface);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Overlay().On_ClickDarkPanel.HasHandlers()) << "the waiting action let go of the panel";
    Drive("wait 1");
    EXPECT_EQ(GamePlayController::Instance()->gameState, GameState::Play);
}

TEST_F(TutorialManagerTest, AnotherTutorialTakesThePlaceOfOneThatRuns) {
    Drive("fixture\nplay\nuntil gameState Play 10");
    SetTutorials(R"({"listTutorialController": [
      {"id": 901, "showTutAt": "INGAME", "levelShow": 0, "listStep": [{"contentShow": "tut_skip",
        "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]}]},
      {"id": 902, "showTutAt": "LOBBY", "levelShow": 0, "listStep": [
        {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]},
        {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]}]}]})");
    Request();
    Request(TutPositionShow::LOBBY);
    EXPECT_EQ(Running(), 902);
    EXPECT_FALSE(Manager().IsThisTutDone(901)) << "given way to, not ended";
    TapPanel();
    EXPECT_EQ(StepIndex(), 1) << "one tap, one step: the first tutorial's wait is no longer listening";
}

TEST_F(TutorialManagerTest, SwitchedOffRemotelyNoTutorialStarts) {
    Drive("remote IS_ENABLE_TUT false\nfixture\nplay\nuntil gameState Play 10");
    SetTutorials(Tutorials(true, false));
    Request();
    EXPECT_EQ(Running(), -1);
    EXPECT_FALSE(Manager().IsHavingTut());
    EXPECT_FALSE(UICanvasController::Instance()->isDisableBack);
}

TEST_F(TutorialManagerTest, AStepWithoutActionsIsPassedOverWithAnError) {
    Drive("fixture\nplay\nuntil gameState Play 10");
    SetTutorials(R"({"listTutorialController": [{"id": 903, "levelShow": 0, "listStep": [
        {"listAction": []},
        {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]}]}]})");
    expectedErrors = 1;
    Request();
    Frames(2);
    EXPECT_EQ(StepIndex(), 1);
}

TEST_F(TutorialManagerTest, WaitsRunWithTheTimeScaleAndOneOfNoTimeEndsAtOnce) {
    Drive("fixture\nplay\nuntil gameState Play 10");
    SetTutorials(R"({"listTutorialController": [{"id": 904, "levelShow": 0, "listStep": [
        {"contentShow": "tut_skip", "listAction": ["TutorialActionShowDataStep", {"TutorialActionWaitForSeconds": {"timeWait": 0}},
                                                   {"TutorialActionWaitForSeconds": {"timeWait": 2}}]}]}]})");
    Request();
    Frames(3);
    const TutorialStep& step = *Manager().currentTutorial->currentStep;
    EXPECT_EQ(step.indexAction, 2) << "the wait of no time is over";
    Drive("wait 3");
    EXPECT_EQ(Running(), 904) << "a talk holds the time, and the wait with it";
    Time::SetScale(1);
    Drive("wait 1.9");
    EXPECT_EQ(Running(), 904);
    Drive("wait 0.2");
    EXPECT_EQ(Running(), -1);
}

TEST_F(TutorialManagerTest, ALobbyTutorialLeavesTheTimeScaleAlone) {
    Drive("fixture");
    auto json = Tutorials(true, false);
    json.replace(json.find("INGAME"), 6, "LOBBY");
    SetTutorials(json);
    Request(TutPositionShow::LOBBY);
    EXPECT_EQ(Running(), 901);
    EXPECT_EQ(Time::Scale(), 1);
    TapPanel();
    TapPanel();
    TapPanel();
    EXPECT_EQ(Running(), -1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velmora
