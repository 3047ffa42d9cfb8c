/*
 * Plays levels with a special guest who has a room of its own, and checks when it comes, what it
 * orders, and what becomes of it at the end of the clock, when it is sent again and in a second
 * chance. Build has to run first, because it adds the room and the guest's manager that the other
 * helpers use. Targets and Redesign then set the money to be met and the level that unlocks the
 * room, before PlayPastItsTime starts the level.
 */
#include <fstream>
#include <sstream>

#include "app/GameScreens.h"
#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "engine/scene/ObjectBuilder.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/guests/SpecialGuestManager.h"
#include "level/spots/SpecialRoom.h"
#include "level/timers/GameTimer.h"
#include "stations/StationTest.h"

namespace velmora {
namespace {

/// The game's screens, with the second chance always taken.
struct AcceptingScreens : GameScreens {
    // Accepts within the call itself, so play goes on without a tap; the count shows how often the
    // offer was made.
    void ShowSecondChance(const SecondChance& /*offer*/, Action accept, Action /*decline*/) override {
        ++offers;
        accept();
    }

    int offers = 0;
};

/// The first hotel with a swing room, on a node of its own beside the first floor, and the special guest.
class SpecialGuestTest : public StationTest {
public:
    // Serves as room id, path node and item id at once. The JSON in Build spells the number out,
    // so both must change together.
    static constexpr int kRoom = 25;
    /// Coffee, cupcakes and towels at their first tiers.
    static constexpr std::array kPrices{6, 9, 12};

    /// Starts on `fixture` when one is given, and adds the swing room and the special guest to the hotel.
    void Build(std::string_view fixture = {}) {
        // Runs before the map is looked up, so that the additions go to the map that is there
        // after the fixture.
        if (!fixture.empty()) Drive(fixture);
        const auto map = MapController::Instance();
        std::ifstream file(Content::Locate("hotels/1/graph.json"));
        std::string graph = (std::stringstream() << file.rdbuf()).str();
        // The 10 is the length of the text being replaced. The new entry goes first and ends in a
        // comma, so the array in the file must not be empty. If the text were not found, replace
        // would throw.
        graph.replace(graph.find("\"nodes\": ["), 10, R"("nodes": [{"id": 25, "position": [5.4, -0.76]},)");
        // The edge from node 34 joins the new node to the rest of the graph; without it no path
        // would lead to the room.
        graph.replace(graph.find("\"edges\": ["), 10, R"("edges": [{"from": 34, "to": 25},)");
        map->graph = Asset<PathGraph>(Read<PathGraph>(ContentDocument("graph", graph).Root()));

        const ContentDocument description("swing room", R"({"name": "vip", "children": [
            {"name": "specialRoom", "position": [5.4, -0.82], "TouchArea": {"size": [2.3, 1.66], "offset": [0, 0.78]},
             "SpecialRoom": {"id": 25, "nodeId": 25, "orderList": [1, 2, 3], "zIndexInRoom": -15,
                             "stayAtLocationState": "Sit", "_animationXichDu": "swing", "animMovingXichDu": "idle"},
             "children": [{"name": "swing", "Skeleton": {"rig": "rigs/pin"}}]},
            {"template": "hotel/special_guest", "SpecialGuestManager": {"_specialGuestData": "hotels/4/specialGuest"}}
        ]})");
        SceneObject& added = ObjectBuilder::Instantiate(description.Root(), map->Object());
        room = added.GetBelow<SpecialRoom>();
        manager = added.GetBelow<SpecialGuestManager>();
        map->rooms.push_back(room);
        map->coordinates.push_back(room);
        // Four of the prices can make 39, as in 6 + 9 + 12 + 12. Three entries cover a hotel with
        // 0, 1 or 2 levels passed.
        Targets({39, 39, 39});
    }

    void Targets(std::vector<int> targets) {
        manager->_specialGuestData = Asset<SpecialGuestData>(SpecialGuestData{.arrayCoinPerLevel = std::move(targets)});
    }

    /// The hotel's data again, with the swing room's item unlocked from that level on.
    void Redesign(int roomUnlock, const std::function<void(HotelInfo&)>& change = {}) {
        StationTest::Redesign([&](HotelInfo& info) {
            // A copy of an existing item, so that all but the id and the unlock level holds usable
            // values.
            ItemData item = info.data.items.front();
            item.id = kRoom;
            item.levelUnlock = roomUnlock;
            info.data.items.push_back(item);
            // Runs last, so a test's change sees the added item too.
            if (change) change(info);
        });
    }

    static GamePlayController& Level() { return *GamePlayController::Instance(); }
    Guest& Special() const { return *manager->specialGuest; }
    // The guest's object exists before it comes and after it leaves; whether it is active tells
    // the difference.
    bool HasCome() const { return Special().Object().IsActive(); }
    // Order ids start at 1, so order 2 costs the second price, 9. An id outside 1 to 3 throws.
    static int PlanPrice(int order) { return kPrices.at(order - 1); }

    /// Plays until the moment when the special guest is due, and a little more.
    void PlayPastItsTime() {
        Drive("play");
        // The first test finds the guest absent after 9.9 and present after 12.1, so 12.5 is past
        // its time.
        Drive("wait 12.5");
    }

    void RunOutTheClock() {
        // Takes off exactly what is left; the short wait after it lets the level notice that the
        // clock has run out.
        Level().timer->timeCounter.AddTime(-Level().SecondsLeft());
        Drive("wait 0.1");
    }

    Ref<SpecialRoom> room;
    Ref<SpecialGuestManager> manager;
};

TEST_F(SpecialGuestTest, ComesOnceTheRoomIsUnlockedWithFourOrdersThatMeetTheTarget) {
    Build();
    // No level has been passed yet, so a room that unlocks at 2 is still locked, and nothing may
    // stay subscribed to the clock.
    Redesign(2);
    PlayPastItsTime();
    EXPECT_FALSE(HasCome());
    EXPECT_FALSE(Level().On_TimeRemain.HasHandlers());

    // The fixture loads the hotel afresh, so the room, the targets and the unlock level have to be
    // set up again.
    Build("fixture passed=2");
    Redesign(2);
    Drive("play");
    Drive("wait 9.9");
    EXPECT_FALSE(HasCome());
    Drive("wait 2.2");
    ASSERT_TRUE(HasCome());
    EXPECT_GE(manager->SpawnTime(), SpecialGuestManager::MIN_TIME_SPAWN);
    EXPECT_LE(manager->SpawnTime(), SpecialGuestManager::MAX_TIME_SPAWN);
    EXPECT_EQ(Special()._roomIdCheckIn, kRoom);
    EXPECT_THAT(Level().guestFactory->Looks().assets, testing::Contains(Special().GetDataAsset()))
        << "it wears one of the spawner's looks";
    EXPECT_EQ(Level().guestFactory->CountWearing(Special().GetDataAsset()), 1) << "which no other guest then draws";
    EXPECT_THAT(Level().guestFactory->GetCurrentGuest(), testing::Not(testing::Contains(&Special())))
        << "it is not one of the level's guests";

    const std::vector<int>& orders = Special()._timeLine.ordersInRoom;
    ASSERT_EQ(orders.size(), 4);
    int sum = 0;
    // The sum uses first-tier prices and must hit the target exactly, not just come close.
    for (const int order : orders) sum += PlanPrice(order);
    EXPECT_EQ(sum, 39);

    // It goes to its room and orders there.
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });
    EXPECT_EQ(room->GetCurrentGuest(), &Special());
}

TEST_F(SpecialGuestTest, ItsOrdersAreServedInItsRoomAndPay) {
    Build();
    Targets({24});  // Four coffees, and nothing else.
    Redesign(0);
    PlayPastItsTime();
    ASSERT_TRUE(HasCome());
    EXPECT_EQ(Special()._timeLine.ordersInRoom, std::vector<int>(4, 1));
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });

    Drive("tap coffeeShelf\ntap specialRoom");
    // Three of the four orders left means that one was served. The money and the next order are
    // awaited separately, as they may follow later.
    Await([&] { return Special().GetRemainOrderInRoom() == 3; });
    Await([&] { return Level().Results().ValueOf(MissionType::Coin) > 0; });
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });
    EXPECT_EQ(room->GetCurrentGuest(), &Special()) << "it stays for the next";
}

TEST_F(SpecialGuestTest, OrdersTheOnlyPlannableOrderFourTimes) {
    Build();
    // Four orders of at most 12 make 48, so 1000 is out of reach. With items 5 and 7 locked until
    // level 50 only order 1 is left, and the guest then comes with four of it instead of staying
    // away.
    Targets({1000});
    Redesign(0, [](HotelInfo& info) {
        for (ItemData& item : info.data.items) {
            if (item.id == 5 || item.id == 7) item.levelUnlock = 50;
        }
    });
    PlayPastItsTime();
    ASSERT_TRUE(HasCome());
    EXPECT_EQ(Special()._timeLine.ordersInRoom, std::vector<int>(4, 1));
}

TEST_F(SpecialGuestTest, StaysAwayFromALevelWhoseTargetCannotBeMetOrIsMissing) {
    struct Case {
        std::vector<int> targets;
        int passed;
    };
    // Four of 6, 9 and 12 always make a multiple of 3; and two targets cover only two levels.
    for (const auto& [targets, passed] : {Case{{25}, 0}, Case{{39, 39}, 2}}) {
        SCOPED_TRACE(passed);
        Build(fmt::format("fixture passed={}", passed));
        Targets(targets);
        Redesign(0);
        PlayPastItsTime();
        // The session's errors add up over both rounds of the loop, so the expected number grows
        // along with them.
        ++expectedErrors;
        EXPECT_EQ(session.Errors(), expectedErrors);
        EXPECT_FALSE(HasCome());
        EXPECT_FALSE(Level().On_TimeRemain.HasHandlers()) << "the check stops listening";
    }
}

TEST_F(SpecialGuestTest, SkipsItsOrderAtTheClocksEndAndLeavesWithTheLevelGivingBackItsLook) {
    Build();
    Redesign(0);
    PlayPastItsTime();
    ASSERT_TRUE(HasCome());
    // Noted before the guest leaves, to ask the spawner afterwards whether anyone still wears it.
    const Asset<Rig> look = Special().GetDataAsset();
    EXPECT_EQ(Level().guestFactory->CountWearing(look), 1);
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });
    // The end of the clock skips just the order being asked for, so the count must drop by one and
    // not to zero.
    const int ordersLeft = Special().GetRemainOrderInRoom();

    RunOutTheClock();
    EXPECT_FALSE(Special().OrderSupervisor()->IsRunning());
    EXPECT_EQ(Special().GetRemainOrderInRoom(), ordersLeft - 1);
    EXPECT_TRUE(HasCome()) << "the level does not send it away before it is left";

    Drive("until layers LOSE 10\nwait 0.5\ntap quit");
    Await([&] { return !HasCome(); });
    EXPECT_EQ(Level().guestFactory->CountWearing(look), 0);
    EXPECT_EQ(room->GetCurrentGuest(), nullptr);
}

TEST_F(SpecialGuestTest, SentAgainByTheTutorialItWearsOneLookAndGoesToItsRoomAgain) {
    Build();
    Redesign(0);
    PlayPastItsTime();
    ASSERT_TRUE(HasCome());
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });

    manager->ForceSpawnGuest();
    const GuestFactory& spawner = *Level().guestFactory;
    // The second visit may draw another look, so the wearers are added up over every look. A first
    // look not given back would make the sum 2.
    int worn = 0;
    for (const Asset<Rig>& look : spawner.Looks().assets) worn += spawner.CountWearing(look);
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(Special().GetRemainOrderInRoom(), 4);
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });
    EXPECT_EQ(room->GetCurrentGuest(), &Special());
}

TEST_F(SpecialGuestTest, DoesNotComeAgainInASecondChance) {
    Drive("remote SECOND_CHACNE_LEVEL 1");
    Build("fixture passed=0 gems=100");
    Redesign(0);
    auto screens = std::make_shared<AcceptingScreens>();
    // Put in place before play starts, so that the offer at the end of the clock reaches these
    // screens.
    Application::Current().Provide<LevelScreens>(screens);
    PlayPastItsTime();
    ASSERT_TRUE(HasCome());
    Await([&] { return Special().OrderSupervisor()->IsRunning(); });

    RunOutTheClock();
    Drive("until gameState Play 5");
    ASSERT_EQ(screens->offers, 1);
    // Read after the second chance has begun, because the end of the clock has already taken one
    // order away.
    const int ordersLeft = Special().GetRemainOrderInRoom();
    // Longer than the 12.5 within which the guest comes the first time. A second visit would set
    // its orders back to four, while orders lost to waiting only lower the count.
    Drive("wait 13");
    EXPECT_TRUE(HasCome());
    EXPECT_LE(Special().GetRemainOrderInRoom(), ordersLeft) << "it was not sent a second time";
}

}  // namespace
}  // namespace velmora
