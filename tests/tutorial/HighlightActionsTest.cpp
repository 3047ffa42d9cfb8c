/*
 * Checks the tutorial actions that point at something on the screen. A test runs a tutorial of one
 * step, compares the highlight with the place where the target is drawn, then taps away from it or
 * on it. A highlight that must be clicked ignores the tap away and passes the tap on to its
 * target, while a free one goes on at either. Lobby buttons, tutorials that give way to another
 * screen and the level's display are tables of cases run by one test each; rooms, boosters, desk
 * and supervisor have tests of their own.
 */
#include <fmt/format.h>

#include <functional>

#include "data/UserDataManager.h"
#include "engine/camera/View.h"
#include "engine/core/Time.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/view/MenuScene.h"
#include "lobby/UI_Lobby.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "screens/hud/GamePlayUI.h"
#include "screens/hud/UI_PopupLevelInfor.h"
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// Far from every target of these tests: the middle of the screen's left edge.
constexpr Vec2 kAwayFromTargets{40, 360};

// The tests take a null result to mean that the layer is not up.
template <class T>
T* Open() {
    return UICanvasController::Instance()->GetLayer<T>();
}

/// Where the player sees that object, moved in its own view.
Vec2 SeenAt(const SceneObject& object, Vec2 offset = Vec2(0)) {
    // The offset is in world units and is added before the projection, so its length in pixels
    // depends on the view.
    return View::Of(object).WorldToScreen(object.WorldPosition() + offset);
}

/// The middle of the box by which a finger picks the object, where a room or a machine is seen.
Vec2 SeenMiddleOf(const SceneObject& object) {
    const TouchArea& area = *object.Get<TouchArea>();
    // The box is in the object's own space, so its centre goes to the world first and from there
    // to the screen. The object must have a TouchArea.
    return View::Of(object).WorldToScreen(object.ToWorld().Point(area.Box().Center()));
}

Room& FirstRoom() {
    // The same room that an action means by indexRoom 0. The cast is unchecked and relies on the
    // first entry being a Room.
    return static_cast<Room&>(*MapController::Instance()->GetAllRoom().at(0));
}

SceneObject& Hud(std::string_view path) {
    // The path starts at the display's own object. Both the display and the widget must exist, so
    // this is for use after the level has started.
    return *Scenes::FindFirst<GamePlayUI>()->Object().Find(path);
}

class HighlightActionsTest : public TutorialTest {
public:
    /// A tutorial of one step with these actions, written as content.
    void Run(std::string_view actions, TutPositionShow place) {
        // The id 950 is the one by which a test later asks whether the tutorial is done. Several
        // actions can be passed, separated by commas, and they run in turn within the one step.
        SetTutorials(fmt::format(R"({{"listTutorialController": [{{"id": 950, "showTutAt": "{}", "levelShow": {},
            "listStep": [{{"contentShow": "tut_skip", "listAction": [{}]}}]}}]}})",
                                 place == TutPositionShow::LOBBY ? "LOBBY" : "INGAME",
                                 UserDataManager::GetCurrentLevel(), actions));
        Request(place);
        // Lets the overlay come up before a test asks where the highlight is.
        Frames();
    }
    /// After the fixture, or after `setup`, which begins with one.
    void InLobby(std::string_view actions, std::string_view setup = "") {
        Drive(setup.empty() ? "fixture" : setup);
        Run(actions, TutPositionShow::LOBBY);
    }
    /// In a window of another shape than the interface's, so that the hotel's view and the interface's differ.
    void StartLevel() { Drive("fixture passed=2\nplay\nuntil gameState Play 10\nresize 1024x768\nwait 0.5"); }
    void InLevel(std::string_view actions) {
        StartLevel();
        Run(actions, TutPositionShow::INGAME);
    }

    Vec2 Highlight() const {
        const auto at = Overlay().HighlightOnScreen();
        // Ends the test with a clear message when the tutorial has no highlight, instead of
        // reading an empty optional.
        if (!at) throw std::runtime_error("no highlight is up");
        return *at;
    }
    void TapAway() {
        // A failed assertion here leaves only this helper: the tap is not made, and the calling
        // test goes on with its own checks.
        ASSERT_GT(glm::distance(Highlight(), kAwayFromTargets), 100) << "the test's tap away would hit the target";
        TapAt(kAwayFromTargets);
    }
    // The point is rounded to whole pixels, and the short wait gives the game time to answer
    // before the next check.
    void TapAt(Vec2 point) { Drive(fmt::format("tap {:.0f} {:.0f}\nwait 0.1", point.x, point.y)); }
    /// The action of the one step is over, and with it the tutorial.
    bool Over() const { return Running() == -1; }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    // A pixel and a half leaves room for rounding but not for a highlight on the wrong target.
    EXPECT_LT(glm::distance(actual, expected), 1.5f)
        << "at " << actual.x << "," << actual.y << ", expected " << expected.x << "," << expected.y;
}

/// A highlight that must be tapped on its target, where it stands, and what the tap does there.
struct MustClickCase {
    /// The fixture and what brings the target up; empty for the plain fixture.
    const char* before;
    const char* action;
    // A function, because the cases are built before an application exists. The object is looked
    // up once the fixture has brought it up.
    std::function<SceneObject&()> target;
    // Asked twice: it must be false after the tap away and true after the tap on the target.
    std::function<bool()> tapped;

    // Lets GoogleTest name a failing case by its action instead of printing its raw bytes.
    friend void PrintTo(const MustClickCase& example, std::ostream* out) { *out << example.action; }
};

/// The lobby and its popups: a tap outside the hole does nothing; a tap on it does what the button does.
class LobbyHighlightTest : public HighlightActionsTest, public testing::WithParamInterface<MustClickCase> {};

TEST_P(LobbyHighlightTest, LandsOnItsButtonAndTheTapOnItDoesItsWork) {
    const MustClickCase& example = GetParam();
    InLobby(example.action, example.before);
    ExpectNear(Highlight(), SeenAt(example.target()));

    TapAway();
    EXPECT_FALSE(Over()) << "a tap outside the hole is ignored";
    // Shows that the tap did not slip through to the button, and also that the later true is not
    // there from the start.
    EXPECT_FALSE(example.tapped());

    TapAt(Highlight());
    EXPECT_TRUE(Over());
    // The tutorial is over right after the tap, but the scene or popup that the button opens needs
    // longer to arrive.
    Drive("wait 1.5");
    EXPECT_TRUE(example.tapped());
}

// Starting play is recognised by the menu scene going inactive, the other buttons by the layer
// they open. The last case first opens the level popup by itself, since its target is the button
// inside it.
INSTANTIATE_TEST_SUITE_P(
    Lobby, LobbyHighlightTest,
    testing::Values(
        MustClickCase{"", "{\"TutorialActionHighLightPlayButton\": {\"isMustClick\": true}}",
                      []() -> SceneObject& { return *UI_Lobby::Instance()->Object().Find("btnPlay"); },
                      [] { return !MenuScene::Instance()->isActive; }},
        MustClickCase{"fixture passed=10", "{\"TutoriaActionHighlightHotelButton\": {\"isMustClick\": true}}",
                      []() -> SceneObject& { return *UI_Lobby::Instance()->Object().Find("_buttonMyHotel"); },
                      [] { return Open<UI_MyHotel>() != nullptr; }},
        MustClickCase{"", "{\"TutorialActionHighLightCatalog\": {\"isMustClick\": true}}",
                      []() -> SceneObject& { return *UI_Lobby::Instance()->Object().Find("btnUpgrade"); },
                      [] { return Open<PopupCatalog>() != nullptr; }},
        MustClickCase{"fixture passed=10\ntap btnPlay\nuntil layers LEVEL_INFOR 3\nwait 1",
                      "{\"TutorialActionHighlightPlayButtonAtLevelInfor\": {\"isMustClick\": true}}",
                      []() -> SceneObject& { return *Open<UI_PopupLevelInfor>()->Object().Find("btnPlay"); },
                      [] { return !MenuScene::Instance()->isActive; }}));

TEST_F(HighlightActionsTest, TheCatalogueOpenedFromItsHighlightIsClosedByTheNext) {
    InLobby(R"({"TutorialActionHighLightCatalog": {"isMustClick": true}},
               {"TutorialActionWaitForSeconds": {"timeWait": 1.5}},
               {"TutorialActionHighLightCloseButton": {"isMustClick": true}})");
    TapAt(Highlight());
    // With the tenth of a second in TapAt this makes 1.7 seconds, enough to pass the action's wait
    // of 1.5 and reach the second highlight.
    Drive("wait 1.6");
    ASSERT_NE(Open<PopupCatalog>(), nullptr);
    ExpectNear(Highlight(), SeenAt(*Open<PopupCatalog>()->Object().Find("btnClose")));

    TapAt(Highlight());
    Drive("wait 1.5");
    EXPECT_TRUE(Over());
    EXPECT_EQ(Open<PopupCatalog>(), nullptr);
}

/// The tapped button answers with a screen that the tutorial does not lead through: the tutorial ends as a skip
/// ends it, without an error, and that screen is the player's.
struct GiveWayCase {
    const char* before;
    const char* actions;
    // Tells whether the unplanned screen is up, such as the one for having no lives left.
    std::function<bool()> answered;

    // The fixture names the case here, as it is what brings up the other screen.
    friend void PrintTo(const GiveWayCase& example, std::ostream* out) { *out << example.before; }
};

class GiveWayTest : public HighlightActionsTest, public testing::WithParamInterface<GiveWayCase> {};

TEST_P(GiveWayTest, TheTutorialEndsAndLeavesTheScreenThatCameUpToThePlayer) {
    const GiveWayCase& example = GetParam();
    InLobby(example.actions, example.before);
    // Buying takes two taps, one on the catalogue and one on the upgrade, whereas the play button
    // answers the first. The check of Over keeps the loop from asking for a highlight that is
    // gone.
    for (int tap = 0; tap < 2 && !Over(); ++tap) {
        TapAt(Highlight());
        Drive("wait 1.6");
    }
    Drive("wait 1");
    EXPECT_TRUE(Over());
    // Ending this way still marks the tutorial as done.
    EXPECT_TRUE(Manager().IsThisTutDone(950));
    EXPECT_TRUE(example.answered());
    // The purchase tutorial asks for isSkipDelivery, and that setting must not outlast it when the
    // purchase falls through.
    EXPECT_FALSE(GlobalFunction::isSkipDelivery()) << "the next bought upgrade would skip its delivery";
    EXPECT_FALSE(Open<UI_TutorialPopUp>()) << "the overlay would catch the taps";
}

/// The play button with no life left, and a purchase short of coins.
constexpr const char* kPlayThenBooster = R"({"TutorialActionHighLightPlayButton": {"isMustClick": true}},
    {"TutorialActionHighlightBooster": {"isMustClick": true, "indexHighLight": 0}})";
// The wait leaves time for the catalogue to open before its upgrade button is looked for. With no
// coins the purchase fails, so the speed-up button has nothing to act on.
constexpr const char* kBuyThenSpeedUp = R"({"TutorialActionHighLightCatalog": {"isMustClick": true}},
    {"TutorialActionWaitForSeconds": {"timeWait": 1.5}},
    {"TutorialActionHighLightUpgradeButton": {"isMustClick": true, "isSkipDelivery": true}},
    {"TutorialActionHighLightSpeedUpButton": {"isMustClick": true}})";

INSTANTIATE_TEST_SUITE_P(Lobby, GiveWayTest,
                         testing::Values(GiveWayCase{"fixture lives=0", kPlayThenBooster,
                                                     [] { return Open<UI_OutOfLive>() != nullptr; }},
                                         GiveWayCase{"fixture passed=1 coins=0", kBuyThenSpeedUp,
                                                     [] { return Open<UI_NotEnoughCurrencyPopUp>() != nullptr; }}));

/// The level's display points at a widget and lets a tap anywhere go on.
struct FreeCase {
    const char* action;
    const char* widget;
    // In world units from the widget's position: the highlight for guestCount sits 0.1 to its
    // left, the other two right on their widgets.
    Vec2 offset;

    friend void PrintTo(const FreeCase& example, std::ostream* out) { *out << example.action; }
};

class HudHighlightTest : public HighlightActionsTest, public testing::WithParamInterface<FreeCase> {};

TEST_P(HudHighlightTest, LandsOnItsWidgetAndAnyTapGoesOn) {
    // Once fmt has halved the braces, this is an object with the action's name as its one key.
    InLevel(fmt::format(R"({{"{}": {{"isMustClick": false}}}})", GetParam().action));
    ExpectNear(Highlight(), SeenAt(Hud(GetParam().widget), GetParam().offset));
    EXPECT_FALSE(Overlay().IsMustClick());

    // The same tap that a lobby highlight ignores ends the tutorial here.
    TapAway();
    EXPECT_TRUE(Over());
}

INSTANTIATE_TEST_SUITE_P(Level, HudHighlightTest,
                         testing::Values(FreeCase{"TutorialActionHighLightObjective", "missionProgress", Vec2(0)},
                                         FreeCase{"TutorialActionHighLightGuestRemain", "guestCount", Vec2(-0.1f, 0)},
                                         FreeCase{"TutorialActionHighLightHandButton", "leftHand", Vec2(0)}));

TEST_F(HighlightActionsTest, TheMustClickBoosterIsUsedAndGivenBack) {
    StartLevel();
    UserDataManager::UpdateUserAsset(RewardType::MAGIC_WANT_HELPER, 2, SourceCurrency::WIN_GAME);
    // Gives the booster something to clean. Without a dirty room there would be no sign that it
    // was used.
    FirstRoom().SetDirtyRoom();
    Run(R"({"TutorialActionHighLightBoosterButtonInGame": {"isMustClick": true, "idBoosterInGame": 1}})",
        TutPositionShow::INGAME);
    ExpectNear(Highlight(), SeenAt(Hud("btnMagicWant")));

    TapAt(Highlight());
    EXPECT_TRUE(Over());
    Drive("wait 3");
    EXPECT_EQ(FirstRoom().state, RoomState::CleanAndEmpty) << "the booster did its work";
    // Two were given, the tap spends one and the tutorial returns it. The count alone would also
    // be 2 if nothing had happened, so the clean room above is needed as proof.
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::MAGIC_WANT_HELPER), 2);
}

TEST_F(HighlightActionsTest, WithoutABoosterToUseNoneIsGivenBack) {
    StartLevel();
    // Starting from none, a booster handed back without having been spent would show up as 1 at
    // the end.
    ASSERT_EQ(UserDataManager::GetAmountDataAsset(RewardType::DISCO_HELPER), 0);
    Run(R"({"TutorialActionHighLightBoosterButtonInGame": {"isMustClick": true, "idBoosterInGame": 2}})",
        TutPositionShow::INGAME);
    TapAt(Highlight());
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::DISCO_HELPER), 0);
}

TEST_F(HighlightActionsTest, ARoomThatMustBeTappedIsTappedOnlyThroughTheHole) {
    StartLevel();
    FirstRoom().SetDirtyRoom();
    Run(R"({"TutorialActionHighLightRoom": {"isMustClick": true, "indexRoom": 0}})", TutPositionShow::INGAME);
    ExpectNear(Highlight(), SeenMiddleOf(FirstRoom().Object()));
    EXPECT_TRUE(Overlay().IsMustClick());

    TapAway();
    EXPECT_FALSE(Over());
    // An empty label means that the tap away did not queue the room for the supervisor.
    EXPECT_EQ(FirstRoom().tick->Label(), "");

    TapAt(Highlight());
    EXPECT_TRUE(Over());
    EXPECT_EQ(FirstRoom().tick->Label(), "1") << "the supervisor is sent to clean it";
}

TEST_F(HighlightActionsTest, TheDeskIsPointedAtBesideItAndItsTapCallsTheReceptionist) {
    InLevel(R"({"TutorialActionHightLightReceipt": {"isMustClick": true, "CheckingLocationType": "CheckOut"}})");
    const CheckInLocation& desk =
        *MapController::Instance()->GetCheckLocation(MapController::CheckingLocation::CheckOut);
    // The highlight stands 0.95 world units to the left of the desk, yet a tap there must still
    // reach the desk.
    ExpectNear(Highlight(), SeenAt(desk.Object(), Vec2(-0.95f, 0)));

    TapAt(Highlight());
    EXPECT_TRUE(Over());
    const Receptionist& she = *Receptionist::Instance();
    const auto& queued = she.QueuedSpots();
    // By now she may have taken the desk as her current spot or may still have it in her queue.
    // Either proves that the tap called her.
    EXPECT_TRUE(she.CurrentSpot() == &desk || std::ranges::find(queued, &desk, &Ref<Coordinate>::Get) != queued.end());
}

TEST_F(HighlightActionsTest, TheSupervisorIsPointedAtJustAboveHim) {
    InLevel(R"({"TutorialActionHighLightNoah": {"isMustClick": false}})");
    // The aim is 0.75 world units above his position, not on it.
    ExpectNear(Highlight(), SeenAt(Supervisor::Instance()->Object(), Vec2(0, 0.75f)));
    TapAway();
    EXPECT_TRUE(Over());
}

TEST_F(HighlightActionsTest, AMissingRoomEndsTheTutorialWithAnErrorAndTheLevelPlaysOn) {
    // Set before the level starts, because InLevel also runs the tutorial that logs the error.
    expectedErrors = 1;
    InLevel(R"({"TutorialActionHighLightRoom": {"indexRoom": 99}})");
    EXPECT_TRUE(Over());
    EXPECT_EQ(session.Errors(), 1);
    // A failed highlight must not leave the game's time slowed or stopped.
    EXPECT_EQ(Time::Scale(), 1);
    const float before = GamePlayController::Instance()->SecondsLeft();
    Drive("wait 1");
    EXPECT_EQ(GamePlayController::Instance()->gameState, GameState::Play);
    // SecondsLeft counts down, so a smaller value after one second shows that the level goes on.
    EXPECT_LT(GamePlayController::Instance()->SecondsLeft(), before) << "the clock runs again";
}

}  // namespace
}  // namespace velmora
