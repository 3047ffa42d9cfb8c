/*
 * Checks the tutorial actions that act on the game by themselves: starting play, sending guests,
 * filling rooms, making an order angry and sending the supervisor for items. Most tests open a
 * quiet level, then pass one action as JSON to Force, which wraps it in a tutorial and runs it to
 * its end. The test then reads the level's own objects to see what changed. One test takes its
 * actions from the shipped tutorials, so a change to that content can fail it.
 */
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/UserDataManager.h"
#include "data/save/Progress.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/guests/SpecialGuestManager.h"
#include "level/map/MapController.h"
#include "level/people/CoordinateHelper.h"
#include "level/spots/Room.h"
#include "level/staff/Supervisor.h"
#include "level/staff/Tray.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTest.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// The id of the tutorial that Force builds. The key of its done mark is made from it as well.
constexpr int kTutorial = 991;
constexpr int kSky = 22, kCoffeeOrder = 1, kCleaningItem = 1;

/// The guests that the hotels' tutorials put straight into a room: for each, the hotel and the action as written.
std::vector<std::pair<int, nlohmann::json>> RoomGuestsOfTheTutorials() {
    // A file that cannot be opened reads as empty, and parsing that throws, so a missing tutorial
    // fails the test instead of being skipped.
    const auto read = [](std::string_view path) {
        std::ifstream file(fmt::format("{}/{}.json", VELMORA_CONTENT_FOLDER, path));
        return nlohmann::json::parse(file);
    };
    std::vector<std::pair<int, nlohmann::json>> found;
    for (int hotel = 0; hotel < Region::kHotels; ++hotel) {
        // Hotels count from 0 here but their files from 1: hotel 0 reads tutorials/1.json.
        const nlohmann::json list = read(fmt::format("tutorials/{}", hotel + 1));
        for (nlohmann::json tutorial : list.at("listTutorialController")) {
            // An entry is either the tutorial itself or the path of its own file. The loop works
            // on a copy, so the path can be replaced by what it leads to.
            if (tutorial.is_string()) tutorial = read(tutorial.get<std::string>());
            for (const nlohmann::json& step : tutorial.at("listStep")) {
                for (const nlohmann::json& action : step.value("listAction", nlohmann::json::array())) {
                    // An action without parameters is written as a plain string, so only objects
                    // are searched for the name.
                    if (action.is_object() && action.contains("TutorialActionEnableGuestInRoom")) {
                        found.emplace_back(hotel, action);
                    }
                }
            }
        }
    }
    return found;
}

class ForceActionsTest : public TutorialTest {
public:
    /// The first level of that hotel, with its clock stopped and no guest but those that the test sends.
    void QuietLevel(int hotel = 0) {
        Drive(fmt::format("fixture hotel={}\nplay\nuntil gameState Play 10", hotel));
        GamePlayController::Instance()->SetPauseCounter(true);
        // Twelve guests whose earliest and latest start are both 9999, too late to turn up during
        // a test. Guests counted later are therefore those that an action sent.
        const std::vector<SpawnInfo> never(12, {.minStartTime = 9999, .maxStartTime = 9999});
        GuestFactory::Instance()->Initialized(static_cast<int>(never.size()), never, {});
    }

    /// Runs a tutorial of one step that does nothing but this action, which is over by the time this returns.
    void Force(std::string_view action, TutPositionShow place = TutPositionShow::INGAME) {
        // The doubled braces are literal ones for fmt. The action goes in as it stands, so it must
        // be valid JSON, a quoted name or an object. The level is the current one, so that the
        // tutorial applies wherever the test has got to.
        SetTutorials(fmt::format(R"({{"listTutorialController": [{{"id": {}, "showTutAt": "{}", "levelShow": {},
            "isThisTutOnlyShowOnce": false, "listStep": [{{"listAction": [{}]}}]}}]}})",
                                 kTutorial, place == TutPositionShow::LOBBY ? "LOBBY" : "INGAME",
                                 UserDataManager::GetCurrentLevel(), action));
        Request(place);
        // -1 means that no tutorial is running.
        EXPECT_EQ(Running(), -1);
    }

    static GamePlayController& Level() { return *GamePlayController::Instance(); }
    static std::vector<Guest*> Guests() { return GuestFactory::Instance()->GetCurrentGuest(); }
};

TEST_F(ForceActionsTest, PlayFromTheLobbyGoesThroughThePreLevelPopupOnlyWhenAsked) {
    struct Case {
        int passed;
        std::string_view action;
        bool popup;
    };
    const Case cases[] = {
        {0, "TutorialActionAutoClickPlay", false},
        {10, "TutorialActionAutoClickPlay", true},
        {10, "TutorialActionForceGoToGamePlayFromLobby", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} after {} levels", each.action, each.passed));
        Drive(fmt::format("fixture passed={}", each.passed));
        Force(fmt::format(R"("{}")", each.action), TutPositionShow::LOBBY);
        if (each.popup) {
            // The second's wait shows that the popup stays up and play has not begun behind it.
            Drive("until layers LEVEL_INFOR 2\nwait 1\nexpect gameState Default");
        } else {
            Drive("until gameState Play 10\nexpect layers !LEVEL_INFOR");
        }
    }
}

TEST_F(ForceActionsTest, AForcedGuestComesAtOnceForItsRoomTypeAndWithItsFlowerRingWhenAsked) {
    QuietLevel();
    Force(R"({"TutorialActionForceSpawnGuest": {"defaultRoomId": 22}})");
    ASSERT_EQ(Guests().size(), 1u);
    Guest& guest = *Guests()[0];
    // Without isWearFloral the guest has no mini order; the second guest below asks for it.
    EXPECT_FALSE(guest._timeLine.isHaveMiniOrder);
    ASSERT_TRUE(session.WaitUntil([&] { return guest.IsOrder(); }, 30)) << "it walks in by itself";
    EXPECT_EQ(guest.GetCurrentOrder(), kSky);

    Force(R"({"TutorialActionForceSpawnGuest": {"isWearFloral": true}})");
    // The first guest is still there, so the new one is at index 1.
    ASSERT_EQ(Guests().size(), 2u);
    EXPECT_TRUE(Guests()[1]->_timeLine.isHaveMiniOrder);
}

TEST_F(ForceActionsTest, AGuestPutInARoomOrdersItsProductThereAndTheAngryOrderTakesItsPatience) {
    QuietLevel();
    Force(R"({"TutorialActionEnableGuestInRoom": {"idItem": 3, "idRoom": 1, "offset": [0.2, 0.1, 5]}})");
    // The map hands out the base type. Casting to a reference throws if room 1 is of another kind,
    // which ends the test at once.
    Room& room = dynamic_cast<Room&>(*MapController::Instance()->GetRoom(1));
    ASSERT_EQ(Guests().size(), 1u);
    Guest& guest = *Guests()[0];
    EXPECT_EQ(room.GetCurrentGuest(), &guest);
    EXPECT_EQ(room.state, RoomState::Full);
    EXPECT_EQ(guest._roomIdCheckIn, room.id);
    // The action names the product by its item, 3, while the guest holds it as order 1, so the two
    // numbers must not be mixed up.
    EXPECT_EQ(guest._timeLine.ordersInRoom, std::vector{kCoffeeOrder}) << "the order of coffee alone";
    EXPECT_FALSE(guest._timeLine.isHaveMiniOrder);
    EXPECT_NEAR(guest.Object().WorldPosition().x, room.Object().WorldPosition().x + 0.2f, 0.001f);

    // The guest has its order from the start but shows it only once it is allowed to.
    guest.AllowOrderInRoom();
    ASSERT_TRUE(session.WaitUntil([&] { return room.HasOrderingGuest(); }, 30));
    EXPECT_EQ(guest.GetCurrentOrder(), kCoffeeOrder);
    EXPECT_EQ(guest.ShownBubble()->Phase(), PatiencePhase::Green);
    Force(R"({"TutorialActionStartAngryOrder": {"idRoom": 1}})");
    Drive("wait 0.1");
    // The bubble was green just before, so turning red within a tenth of a second is the action's
    // doing and not the result of waiting.
    EXPECT_EQ(guest.ShownBubble()->Phase(), PatiencePhase::Red);
}

TEST_F(ForceActionsTest, TheTutorialsPutAGuestInARoomWhereAGuestThatWalkedInStands) {
    const auto actions = RoomGuestsOfTheTutorials();
    ASSERT_FALSE(actions.empty());
    for (const auto& [hotel, action] : actions) {
        SCOPED_TRACE(fmt::format("hotel {}: {}", hotel + 1, action.dump()));
        // Starts a new level for each action, so the guest counted below is the one just sent.
        QuietLevel(hotel);
        Force(action.dump());
        ASSERT_EQ(Guests().size(), 1u);
        const Guest& guest = *Guests()[0];
        // The action is an object with one key, its name, and begin() gives the parameters under
        // it. Without an idRoom, room 0 is meant.
        const BaseRoom& room = *MapController::Instance()->GetRoom(action.begin()->value("idRoom", 0));
        // A room stands on its floor line; a guest left there would show through the floor.
        const Vec2 stand = CoordinateHelper::NodePosition(room.GetNodeId(&guest));
        EXPECT_NEAR(guest.Object().WorldPosition().x, stand.x, 0.01f);
        EXPECT_NEAR(guest.Object().WorldPosition().y, stand.y, 0.01f);
    }
}

TEST_F(ForceActionsTest, TheSupervisorFetchesACleaningItemForEachHand) {
    QuietLevel();
    Force(R"("TutorialActionSupPickCleanSup")");
    const Supervisor& supervisor = *Supervisor::Instance();
    // The three conditions are needed together: an empty queue or an idle supervisor is also seen
    // before the errand, and the second tray fills last.
    ASSERT_TRUE(session.WaitUntil(
        [&] {
            return supervisor.QueuedSpots().empty() && !supervisor.IsWorking() && !supervisor.Trays()[1]->IsEmptyTray();
        },
        30));
    for (const Ref<Tray>& tray : supervisor.Trays()) {
        EXPECT_EQ(tray->GetItemComponent(), std::vector{kCleaningItem});
    }
}

TEST_F(ForceActionsTest, TheSpecialGuestComesAtOnceInAHotelThatHasOne) {
    Drive("fixture hotel=3 passed=6\nplay\nuntil gameState Play 10");
    const auto* star = Scenes::FindFirst<SpecialGuestManager>();
    ASSERT_NE(star, nullptr);
    // Makes sure that the guest has not come by itself, so that its presence after the action
    // proves something.
    ASSERT_FALSE(star->IsGuestHere());
    Force(R"("TutorialActionForceSpawnSpecialGuest")");
    EXPECT_TRUE(star->IsGuestHere());

    QuietLevel();
    ASSERT_EQ(Scenes::FindFirst<SpecialGuestManager>(), nullptr);
    Force(R"("TutorialActionForceSpawnSpecialGuest")");
    EXPECT_TRUE(Guests().empty()) << "and nothing, without an error, elsewhere";
}

// Covers a lobby action run in a level, an angry order in a room without a guest, a room that does
// not exist and an unknown item.
TEST_F(ForceActionsTest, AForceWithoutItsTargetStopsTheTutorialAndLeavesTheLevelAlone) {
    const std::string_view cases[] = {
        R"("TutorialActionForceGoToGamePlayFromLobby")",
        R"({"TutorialActionStartAngryOrder": {"idRoom": 0}})",
        R"({"TutorialActionEnableGuestInRoom": {"idItem": 3, "idRoom": 99}})",
        R"({"TutorialActionEnableGuestInRoom": {"idItem": 9999, "idRoom": 0}})",
    };
    QuietLevel();
    for (const std::string_view action : cases) {
        SCOPED_TRACE(action);
        // Both counts run on over the cases: after the third case, three errors are expected.
        ++expectedErrors;
        Force(action);
        EXPECT_EQ(session.Errors(), expectedErrors);
        EXPECT_TRUE(Manager().IsThisTutDone(kTutorial));
        // The stopped tutorial is marked done. The mark is cleared so that the next case can run
        // under the same id.
        PlayerPrefs::DeleteKey(TutorialManager::DoneKey(kTutorial));
        EXPECT_FALSE(UICanvasController::Instance()->isDisableBack);
        EXPECT_EQ(Level().gameState, GameState::Play);
        EXPECT_TRUE(Guests().empty());
    }
}

}  // namespace
}  // namespace velmora
