/*
 * Plays one-step tutorials made of a wait action and checks what ends the wait and what does not.
 * A test brings the game to a level or the lobby with Drive, starts the tutorial, then causes the
 * awaited event and watches whether the tutorial still runs. As the wait is usually the step's
 * sole action, its end is also the end of the tutorial, which is what Waiting() reads. The game
 * has to be in the right scene before the tutorial is set, because the tutorial is written for the
 * level that is current at that moment.
 */
#include <fmt/format.h>

#include "data/UserDataManager.h"
#include "engine/input/Input.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/AutoMachine.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "screens/upgrades/GlobalFunction.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// The id by which the tests tell their own tutorial from another, and from the -1 of none running.
constexpr int kTutorial = 990;

class WaitActionsTest : public TutorialTest {
public:
    /// A level with its clock stopped and no guest but those that the test sends.
    void QuietLevel(int passed = 0) {
        // Play has to be reached first: the level's controller and guest factory are used right
        // after.
        Drive(fmt::format("fixture passed={}\nplay\nuntil gameState Play 10", passed));
        GamePlayController::Instance()->SetPauseCounter(true);
        // Twelve guests due at 9999, on a clock that has just been stopped, so none of them comes
        // during a test.
        const std::vector<SpawnInfo> never(12, {.minStartTime = 9999, .maxStartTime = 9999});
        GuestFactory::Instance()->Initialized(static_cast<int>(never.size()), never, {});
    }

    /// A tutorial of one step that does nothing but this action; the request is left to the caller.
    void Tutorial(std::string_view action, TutPositionShow place) {
        // The action is pasted into the list as it stands, so it is a quoted class name, an object
        // with parameters, or several of these with commas between. levelShow is the current
        // level, so that the tutorial fits the place where the test asks for it.
        SetTutorials(fmt::format(R"({{"listTutorialController": [{{"id": {}, "showTutAt": "{}", "levelShow": {},
            "isThisTutOnlyShowOnce": false, "listStep": [{{"listAction": [{}]}}]}}]}})",
                                 kTutorial, place == TutPositionShow::LOBBY ? "LOBBY" : "INGAME",
                                 UserDataManager::GetCurrentLevel(), action));
    }

    void Start(std::string_view action, TutPositionShow place = TutPositionShow::INGAME) {
        Tutorial(action, place);
        Request(place);
    }

    /// Lets the test's taps through the overlay to what lies under it.
    void StartInLobby(std::string_view action) {
        // Start comes first because its request is what gets the tutorial going, and Overlay()
        // throws while there is no overlay.
        Start(action, TutPositionShow::LOBBY);
        Overlay().SetStateRaycastTarget(false);
    }

    bool Waiting() const { return Running() == kTutorial; }

    static CheckInLocation& Desk(MapController::CheckingLocation which = MapController::CheckingLocation::CheckIn) {
        return *MapController::Instance()->GetCheckLocation(which);
    }

    Guest& Arrive() {
        // The reference stays with the factory's guest; the wait below lasts until that guest has
        // an order at the desk, for 30 seconds at most.
        Guest& guest = GuestFactory::Instance()->ForceSpawnGuest(-1);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(session.WaitUntil([&] { return guest.IsOrder(); }, 30));
        return guest;
    }
};

TEST_F(WaitActionsTest, TheDeskWaitEndsWhenAGuestReachesThatDesk) {
    QuietLevel();
    Start(R"({"TutorialActionWaitForGuestComeToReceipt": {"CheckingLocationType": "CheckOut"}})");
    GuestFactory::Instance()->ForceSpawnGuest(-1);
    // The guest has to stand at the check-in desk before the next check means anything; the five
    // frames after it give a wrong match time to end the wait.
    ASSERT_TRUE(session.WaitUntil([] { return Desk().IsHaveGuestHere(); }, 30));
    Frames(5);
    EXPECT_TRUE(Waiting()) << "a new guest lines up at the check-in desk, not at the check-out";

    Manager().OnSkipTut();
    // The skipped tutorial counts as done under its id; without this the same id could not be
    // relied on to start again below.
    PlayerPrefs::DeleteKey(TutorialManager::DoneKey(kTutorial));
    Start(R"({"TutorialActionWaitForGuestComeToReceipt": {"CheckingLocationType": "CheckIn"}})");
    // The first guest still stands at this desk. That is no arrival, so the wait has to last until
    // the second one comes.
    Frames(60);
    EXPECT_TRUE(Waiting());
    GuestFactory::Instance()->ForceSpawnGuest(-1);
    ASSERT_TRUE(session.WaitUntil([this] { return !Waiting(); }, 30));
}

TEST_F(WaitActionsTest, TheRoomChoiceHoldsEveryGuestsPatienceUntilARoomIsTappedForTheGuest) {
    QuietLevel();
    Arrive();
    Arrive();
    // The patience left to each guest, in the factory's order, so that two readings can be
    // compared as whole lists.
    const auto patience = [] {
        std::vector<float> left;
        for (const Guest* guest : GuestFactory::Instance()->GetCurrentGuest()) {
            left.push_back(guest->OrderReception()->Remaining());
        }
        return left;
    };
    Start(R"("TutorialActionWaitForChoosedRoom")");
    EXPECT_FALSE(Input::Switches().detectsInterface) << "taps go past the overlay to the hotel";
    // Read after the tutorial has started, since patience still runs down in the frames before it.
    const std::vector<float> before = patience();
    ASSERT_EQ(before.size(), 2u);

    Drive("wait 2\ntap checkIn");
    ASSERT_TRUE(session.WaitUntil([] { return Desk().IsHaveGuestChoosingRoom(); }, 30));
    Drive("wait 1");
    EXPECT_TRUE(Waiting());
    // An exact comparison: about three seconds have passed, and not even one frame may have taken
    // from either guest.
    EXPECT_EQ(patience(), before);

    Drive("tap room1");
    Frames(2);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(Input::Switches().detectsInterface);
    Drive("wait 1");
    // The room went to the first guest, so the second, at index 1, is the one whose patience can
    // show that the hold is over.
    const Guest& second = *GuestFactory::Instance()->GetCurrentGuest().at(1);
    EXPECT_LT(second.OrderReception()->Remaining(), before.at(1)) << "the one still at the desk loses patience again";
}

TEST_F(WaitActionsTest, TheCoffeeWaitEndsWithTheNextCupOrAtOnceWhenOneIsReady) {
    QuietLevel(/*passed=*/2);  // The coffee machine comes with the third level.
    AutoMachine& machine = *MapController::Instance()->GetAutoMachine();
    ASSERT_TRUE(machine.isEmpty());
    Start(R"("TutorialActionWaitForCoffeeDone")");
    bool waitedWhileEmpty = true;
    ASSERT_TRUE(session.WaitUntil(
        [&] {
            // Noted in each check up to the one that finds the cup. The &= keeps a single early
            // end of the wait from being lost, and the order matters: the tutorial is read before
            // the machine can end the loop.
            waitedWhileEmpty &= Waiting();
            return !machine.isEmpty();
        },
        30));
    EXPECT_TRUE(waitedWhileEmpty);
    Frames(2);
    EXPECT_FALSE(Waiting());

    Start(R"("TutorialActionWaitForCoffeeDone")");
    EXPECT_FALSE(Waiting()) << "a cup is on the shelf already";
}

TEST_F(WaitActionsTest, TheLayerCloseWaitEndsWithTheCloseAndLetsTheLayerDoItsOwnClosing) {
    Drive("fixture\nplay\nuntil gameState Play 10\nopen PAUSE_MENU");
    ASSERT_EQ(GamePlayController::Instance()->gameState, GameState::Pause);
    // A tap on the panel follows, so that the end of the tutorial does not resume the level by itself.
    Start(
        R"({"TutorialActionWaitForPopUpClose": {"canvasToWait": "PAUSE_MENU"}}, "TutorialActionWaitForTutCanvasClick")");
    // indexAction tells which of the two actions has its turn: 0 while the close is awaited, 1
    // once the tutorial has gone on to the tap.
    const TutorialStep& step = *Manager().currentTutorial->currentStep;
    Frames(30);
    EXPECT_EQ(step.indexAction, 0);

    UICanvasController::Instance()->GetLayer(UICanvasKey::PAUSE_MENU)->Close();
    Drive("wait 1");
    EXPECT_EQ(step.indexAction, 1);
    EXPECT_EQ(GamePlayController::Instance()->gameState, GameState::Play) << "the pause menu still resumed the level";
}

TEST_F(WaitActionsTest, WaitsOnAScreenThatIsNotOpenEndInTheFrameInWhichTheyAreEntered) {
    Drive("fixture");
    for (const std::string_view action : {R"({"TutorialActionWaitForPopUpClose": {"canvasToWait": "SETTING"}})",
                                          R"("TutorialActionWaitForHotSeasonTreeShow")"}) {
        SCOPED_TRACE(action);
        Tutorial(action, TutPositionShow::LOBBY);
        // Asked of the manager directly, because Request would also run a frame, and the tutorial
        // would be over before it could be looked at. The action is done at once, while the
        // tutorial itself ends in the next frame.
        Manager().RequestTut(TutPositionShow::LOBBY);
        ASSERT_TRUE(Waiting());
        EXPECT_TRUE(Manager().currentTutorial->currentStep->currentAction->isDoneAction);
        Frames();
        EXPECT_FALSE(Waiting());
    }
}

TEST_F(WaitActionsTest, TheLobbyPlayWaitEndsWithATapOnPlay) {
    Drive("fixture");
    StartInLobby(R"("TutorialActionWaitForLobbyPlayButtonClick")");
    Drive("wait 1");
    EXPECT_TRUE(Waiting());
    Drive("tap btnPlay");
    Frames(2);
    EXPECT_FALSE(Waiting());
    // The tap that ended the wait must also have done its usual work and started the level.
    Drive("until gameState Play 10");
}

TEST_F(WaitActionsTest, TheChestWaitEndsWhenTheChestHasLaidOutItsRewards) {
    Drive("fixture passed=2 coins=100 chest=due\nuntil targets chestTap 3");
    StartInLobby(R"("TutorialActionWaitForOpenBoxDone")");
    Drive("wait 1\ntap chestTap\nwait 0.1");
    EXPECT_TRUE(Waiting()) << "the chest is still opening";
    Drive("until targets _buttonReceive 5");
    Frames(2);
    EXPECT_FALSE(Waiting());
}

TEST_F(WaitActionsTest, TheSeasonWaitEndsWhenTheIntroductionHasTurnedIntoTheTree) {
    Drive("fixture passed=12");
    // Set before the screen is opened, so that it begins with the introduction and not with the
    // tree.
    UI_HotSeasonIntroNTree::isEnableIntro() = true;
    Drive("open HOT_SEASON_INTRO_N_TREE");
    StartInLobby(R"("TutorialActionWaitForHotSeasonTreeShow")");
    Drive("wait 1");
    EXPECT_TRUE(Waiting());
    Drive("tap btnOk\nwait 1.5");
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(UICanvasController::Instance()->GetLayer<UI_HotSeasonIntroNTree>()->IsShowingIntro());
}

TEST_F(WaitActionsTest, TheRevealWaitEndsWhenANewItemHasBeenShownOff) {
    Drive("fixture");
    Start(R"("TutorialActionWaitForAnimUpgradeDone")", TutPositionShow::LOBBY);
    Frames(30);
    EXPECT_TRUE(Waiting());
    // Raised by hand in place of a real reveal: the wait listens to this event, so no item has to
    // be bought.
    GlobalFunction::OnTweenMaterialDone().Raise();
    Frames(2);
    EXPECT_FALSE(Waiting());
}

TEST_F(WaitActionsTest, AWaitWhoseScreenIsMissingStopsTheTutorialAndGivesTheBackKeyBack) {
    struct Case {
        std::string_view fixture, action;
        TutPositionShow place;
    };
    // Each wait is started where its screen does not exist: the chest's in a lobby without a chest
    // due, the play button's inside a level.
    const Case cases[] = {
        {"fixture", R"("TutorialActionWaitForOpenBoxDone")", TutPositionShow::LOBBY},
        {"fixture\nplay\nuntil gameState Play 10", R"("TutorialActionWaitForLobbyPlayButtonClick")",
         TutPositionShow::INGAME},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        Drive(each.fixture);
        // Raised before the start, which is where the error comes. The count runs on over both
        // cases and is compared with the session's total.
        ++expectedErrors;
        Start(each.action, each.place);
        Frames();
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(session.Errors(), expectedErrors);
        EXPECT_FALSE(UICanvasController::Instance()->isDisableBack);
        // A tutorial stopped by an error is marked as done, just as one that was skipped.
        EXPECT_TRUE(Manager().IsThisTutDone(kTutorial));
    }
}

}  // namespace
}  // namespace velmora
