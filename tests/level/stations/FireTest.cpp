/*
 * Builds a fireplace, a warming row, a wood pile and a wood shelf into a hotel and checks how they
 * work together. The supervisor carries wood from the shelf to the pile, the receptionist spends a
 * piece to light the fire, and the guests' rings count down while it burns. The fixture creates
 * and registers the parts before a test starts to play, and its helpers perform the steps of that
 * chain. The last test breaks the links one by one and expects the map's check to name each fault.
 */
#include "StationTest.h"
#include "engine/assets/Read.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "level/GamePlayController.h"
#include "level/animation/FreezeCircle.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/TaxiOrderLocation.h"
#include "level/stations/WarmingRoomStation.h"
#include "level/stations/WoodStorage.h"

namespace velmora {
namespace {

constexpr int kWood = 30, kFireplace = 31, kTowels = 7;
/// The guest needs more than one fire.
constexpr float kBurn = 20, kUpgradedBurn = 35, kWarm = 30;
/// Where the guests sit, and where the receptionist lights the fire.
constexpr int kRowNode = 14, kFireNode = 15, kPileNode = 34;

/// The first hotel with a fire in place of its taxi desk, a wood pile by its oven and a shelf that gives wood.
class FireTest : public StationTest {
public:
    // Sets up the parts in order: create, place, number, link, register. The hotel's data is
    // extended and the ticks are initialised at the end, when the registry already lists the new
    // spots.
    FireTest() {
        MapController& registry = *MapController::Instance();
        SceneObject& map = registry.Object();
        row = &ObjectTemplate("hotel/warming_row").Instantiate<WarmingRoomStation>(&map);
        fire = &ObjectTemplate("hotel/fireplace").Instantiate<FireplaceMachine>(&map);
        pile = &ObjectTemplate("hotel/wood_pile").Instantiate<WoodStorage>(&map);
        shelf = &ObjectTemplate("hotel/supply_shelf").Instantiate<ItemSupplies>(&map);
        // The script taps objects by name, and "woodShelf" is the name that StackWood uses.
        shelf->Object().name = "woodShelf";
        row->Object().SetWorldPosition({2.6f, -2.31f});
        fire->Object().SetWorldPosition({4.4f, -2.31f});
        pile->Object().SetWorldPosition({3.55f, -0.63f});
        shelf->Object().SetWorldPosition({2.4f, 0.99f});
        // The row, the fire and the shelf share one number, which is also the product whose
        // upgrade sets the burning time.
        row->id = fire->machineId = shelf->machineId = kFireplace;
        row->timeToWarm = kWarm;
        row->nodeId = kRowNode;
        fire->nodeId = kFireNode;
        pile->nodeId = kPileNode;
        // Shelf and pile must agree on the item, or the wood handed out would not be the wood the
        // pile takes.
        pile->itemId = shelf->itemId = kWood;
        // The row lies to the left of the node, out of the fireplace's way.
        for (WaitingSlot& seat : const_cast<std::vector<WaitingSlot>&>(row->Seats())) seat.positionStay.x -= 2.25f;
        // The fire takes its wood from this pile and warms the guests of this row.
        fire->woodStore = pile;
        fire->_warmingRoomStation = row;

        TaxiOrderLocation& taxiDesk = The<TaxiOrderLocation>();
        // The desk leaves both lists before it is destroyed, so the registry keeps no entry for a
        // dead object.
        std::erase(registry.coordinates, Ref<Coordinate>(&taxiDesk));
        std::erase(registry.orderLocations, Ref<OrderLocation>(&taxiDesk));
        taxiDesk.Object().Destroy();
        // All four can be tapped as spots, but only the row takes orders and only the shelf counts
        // as a supply.
        registry.coordinates.insert(registry.coordinates.end(), {row, fire, pile, shelf});
        registry.orderLocations.emplace_back(row);
        registry.itemSupplieses.emplace_back(shelf);
        Redesign(AddFire);
        registry.InitTick();
    }

    // Adds the wood, the fireplace with its two tiers and the order made of wood alone. It is kept
    // apart from the constructor because the last test applies it to a hotel read anew.
    static void AddFire(HotelInfo& info) {
        info.data.items.push_back({.id = kWood, .name = "wood"});
        info.data.items.push_back({.id = kFireplace,
                                   .name = "fireplace",
                                   .upgradeInfo = {{.tier = 0, .baseWaitTime = kBurn, .completeTime = 1},
                                                   {.tier = 1, .baseWaitTime = kUpgradedBurn, .completeTime = 1}}});
        info.data.orders.push_back({FireplaceMachine::kWoodOrder, {kWood}, OrderType::Other});
        const Sprite log = Sprite::Find("fireside/wood/hand");
        // Works on a copy and wraps it in a new asset, so the pictures that other holders of the
        // old asset see stay unchanged.
        MapResourceItemOnHandAndUI pictures = *info.resourceItemOnHandAndUi;
        pictures.listResourceItemOnHandAndUI.push_back({FireplaceMachine::kWoodOrder, {log}, {log}});
        info.resourceItemOnHandAndUi = Asset(std::move(pictures));
    }

    static GamePlayController& Level() { return *GamePlayController::Instance(); }
    // Counts only the active children whose names begin with "piece"; the pile shows its stock by
    // switching them on and off.
    static int PiecesShown(const WoodStorage& pile) {
        return static_cast<int>(std::ranges::count_if(pile.Object().Children(), [](const SceneObject* piece) {
            return piece->name.starts_with("piece") && piece->IsActive();
        }));
    }
    static std::string FireAnimation() { return fire->Object().Find("machine")->Get<Skeleton>()->Current(0)->Name(); }
    // at() throws when there is no such ring, for instance after the guest has finished warming.
    static float WarmLeft(size_t ring = 0) { return row->Rings().at(ring)->timeCounter.counter; }
    static Color RingColour(size_t ring = 0) {
        return row->Rings().at(ring)->Object().Find("root/imgCountDown")->Get<Image>()->color;
    }

    /// A frozen guest, seated at the row and warming up.
    Guest& Frozen() {
        Guest& guest = Level().guestFactory->SpawnGuest({.spawnTime = 0, .isHaveMiniOrder = true});
        guest.SetFillSpine(1);
        guest.SetStateNeedToWait(true);
        guest.SetTargetNodeId(kRowNode);
        guest.MoveToTargetNodeId();
        // The row may already hold guests, so the wait is for one more than before and not for any
        // guest at all.
        const size_t before = row->Row().size();
        Await([&] { return row->Row().size() > before; });
        // Starts the order by hand once the guest is in the row, which gives it its ring.
        row->GuestStartOrder(guest);
        return guest;
    }

    /// The supervisor fetches wood and stacks it.
    void StackWood() {
        // The shelf has to come first, as the pile accepts nothing from empty hands. One such trip
        // fills the pile.
        Drive("tap woodShelf\ntap woodPile");
        Await([] { return pile->IsFull(); });
    }
    void Light() {
        Drive("tap fireplace");
        // Waits for the work to begin and then to end. The second wait alone would pass at once
        // while the receptionist is still on the way.
        Await([] { return Receptionist::Instance()->IsWorking(); });
        Await([] { return !Receptionist::Instance()->IsWorking(); });
    }

    // Static, so that lambdas without captures can use them; each new fixture points them at its
    // own objects.
    inline static WarmingRoomStation* row = nullptr;
    inline static FireplaceMachine* fire = nullptr;
    inline static WoodStorage* pile = nullptr;
    inline static ItemSupplies* shelf = nullptr;
};

TEST_F(FireTest, AGuestWarmsOnlyWhileTheFireBurnsAndGoesOnWhenWarm) {
    Drive("play");
    EXPECT_EQ(FireAnimation(), "cold");
    Guest& guest = Frozen();
    Drive("wait 3");
    EXPECT_FLOAT_EQ(WarmLeft(), kWarm) << "no fire, no warmth";
    EXPECT_EQ(RingColour(), *ParseColor("#7cc8f2")) << "the cold colour";

    // The ring is stopped for want of a fire, and lifting the level's pause must not set it going:
    // it still shows the full 30.
    Level().Pause(true);
    Drive("wait 1");
    Level().Pause(false);
    Drive("wait 2");
    EXPECT_FLOAT_EQ(WarmLeft(), kWarm) << "resuming the level lights no fire";

    Drive("tap fireplace");
    Await([] { return Receptionist::Instance()->IsFailing(); });
    EXPECT_FALSE(row->IsFireBurning()) << "an empty pile lights nothing";

    StackWood();
    // A full pile shows three pieces, and lighting the fire burns one of them, which leaves two.
    EXPECT_EQ(PiecesShown(*pile), 3);
    Light();
    EXPECT_TRUE(row->IsFireBurning());
    EXPECT_EQ(FireAnimation(), "burn");
    EXPECT_EQ(PiecesShown(*pile), 2);
    EXPECT_NEAR(fire->BurnLeft(), kBurn, 0.1f);
    EXPECT_EQ(RingColour(), *ParseColor("#ff8a3d"));

    Drive("wait 4");
    EXPECT_NEAR(WarmLeft(), kWarm - 4, 0.1f);
    // With the 4 seconds already waited this makes 20.5, just past the 20 that one piece burns.
    // About 10 of the guest's 30 seconds are then left.
    Drive("wait " + std::to_string(kBurn - 4 + 0.5f));
    EXPECT_FALSE(row->IsFireBurning());
    EXPECT_EQ(FireAnimation(), "cold");
    const float frozenAt = WarmLeft();
    EXPECT_GT(frozenAt, 0);
    Drive("wait 2");
    EXPECT_FLOAT_EQ(WarmLeft(), frozenAt) << "the rest waits for the next fire";

    Light();
    EXPECT_EQ(PiecesShown(*pile), 1);
    Drive("wait 3");
    // Lit again with some 17 seconds or less still to burn, the fire goes back to 20; the times
    // are not added up.
    Light();
    EXPECT_EQ(PiecesShown(*pile), 0);
    EXPECT_NEAR(fire->BurnLeft(), kBurn, 0.1f) << "a second piece starts the burning time again";

    Await([&] { return row->Rings().empty(); });
    // Frozen set the fill to 1, and a guest who is warm has none of it left.
    EXPECT_EQ(guest.animationController->Object().Get<Skeleton>()->effect.fill, 0);
    // The ring goes first and the mini order only later, so the two are awaited separately.
    EXPECT_TRUE(guest._timeLine.isHaveMiniOrder) << "until its happiness has been shown";
    Await([&] { return !guest._timeLine.isHaveMiniOrder; });
}

TEST_F(FireTest, AnUpgradeBurnsLongerFromTheNextSetUp) {
    Drive("play");
    StackWood();
    Light();
    EXPECT_NEAR(fire->BurnLeft(), kBurn, 0.1f);
    Level().QuitGame();

    UserDataManager::SetUpgraded(kFireplace, 1);
    // Sets the map up anew, which applies the upgrade and also clears the fire and the pile. Wood
    // must therefore be stacked again before the longer burn of 35 can be measured.
    MapController::Instance()->Initialized();
    EXPECT_FALSE(row->IsFireBurning());
    EXPECT_EQ(PiecesShown(*pile), 0);
    Drive("play");
    StackWood();
    Light();
    EXPECT_NEAR(fire->BurnLeft(), kUpgradedBurn, 0.1f);
}

TEST_F(FireTest, GuestsKeepTheirSeatsAndTheRowEmptiesOnReset) {
    Drive("play");
    Guest& first = Frozen();
    Guest& second = Frozen();
    // Gives the index of the guest's seat, or the number of seats if the guest has none.
    const auto seatOf = [](const Guest& guest) {
        const auto& seats = row->Seats();
        return std::ranges::find_if(seats, [&](const WaitingSlot& seat) { return seat.ContainThisGuest(guest); }) -
               seats.begin();
    };
    EXPECT_EQ(seatOf(first), 0);
    EXPECT_EQ(seatOf(second), 1);
    // Asking for the offset must not hand out another seat, and someone outside the row gets a
    // zero offset.
    EXPECT_EQ(row->GetOffsetForCharacter(&second), row->Seats()[1].positionStay) << "asked again, the same seat";
    EXPECT_EQ(row->GetOffsetForCharacter(Supervisor::Instance().Get()), Vec2(0)) << "only for those lined up";

    row->GuestStartOrder(second);
    EXPECT_EQ(row->Rings().size(), 2u) << "started twice, one guest has one ring";

    // The first guest's departure frees seat 0 and removes one ring, while the second stays on
    // seat 1. The next guest therefore gets seat 0, the first free one, and not the seat at the
    // end.
    row->OnGuestLeave(first);
    EXPECT_TRUE(row->Seats()[0].IsAllowGuestStay());
    EXPECT_EQ(row->Rings().size(), 1u) << "one who leaves takes its ring back";
    EXPECT_EQ(seatOf(second), 1) << "nobody moves up";

    Guest& third = Frozen();
    EXPECT_EQ(seatOf(third), 0);
    row->Reset();
    EXPECT_TRUE(row->Rings().empty());
    EXPECT_TRUE(std::ranges::all_of(row->Seats(), &WaitingSlot::IsAllowGuestStay));
}

TEST_F(FireTest, OnlyTheSupervisorsWoodFillsThePile) {
    Drive("play\ntap woodPile");
    // Without wood in hand the supervisor fails at the pile and adds nothing to it.
    Await([] { return Supervisor::Instance()->IsFailing(); });
    EXPECT_TRUE(pile->IsEmpty());
    StackWood();
    EXPECT_TRUE(Supervisor::Instance()->HaveEmptyTray());
}

TEST_F(FireTest, TheHotelCheckHoldsTheFireTogether) {
    // The hotel's own unlocks, which the plans of its levels expect.
    HotelInfo info = Read<HotelInfo>(Content::Parse("hotels/1/info")->Root());
    AddFire(info);
    MapController::Instance()->hotelInfo = Asset<HotelInfo>(std::move(info));
    // Turns the check's result into text: the message of the ContentError, or an empty string if
    // the map passes.
    const auto complaint = [] {
        try {
            MapController::Instance()->Check(Content::Cached("templates/seaside/map").At("MapController"));
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The unchanged map has to pass first, otherwise the complaints below could not be put down to
    // the changed field.
    ASSERT_EQ(complaint(), "");
    // Swaps a wrong value in, runs the check and swaps the right one back, so that each case
    // breaks exactly one thing.
    const auto with = [&](auto& field, auto value) {
        std::swap(field, value);
        std::string found = complaint();
        std::swap(field, value);
        return found;
    };
    // The list runs the checks as it is built, from top to bottom, and keeps only the messages.
    const std::pair<std::string, const char*> cases[] = {
        {with(pile->itemId, kFireplace), "\"woodPile\" needs order 11 to be its wood, product 31, alone"},
        {with(shelf->itemId, kTowels), "nothing in the scene gives the wood of \"woodPile\", product 30"},
        {with(fire->woodStore, Ref<ItemStorage>()), "\"fireplace\" needs a wood pile of the scene"},
        {with(fire->_warmingRoomStation, Ref<WarmingRoomStation>()), "\"fireplace\" needs a warming row of the scene"},
        {with(row->maxGuestInRow, 4), "\"warmingRow\" may send no more guests than it has seats"},
        {with(fire->nodeId, 18), "node 18"},
    };
    for (const auto& [found, expected] : cases) EXPECT_THAT(found, testing::HasSubstr(expected));
}

}  // namespace
}  // namespace velmora
