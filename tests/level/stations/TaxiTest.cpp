/*
 * Follows guests from the taxi desk to the taxi that drives them away, including the ways this can
 * be cut short: a guest who gives up, one returned to the pool, a pause and a level that is quit.
 * Guests are spawned by hand and sent straight to the desk, since the fixture lets none come by
 * itself. The desk's row, the receptionist, the coins earned and the taxis below the stop are then
 * watched for each stage. The last test puts another kind of desk in the same place to show where
 * its rules differ.
 */
#include "StationTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "level/GamePlayController.h"
#include "level/brain/AIBrain.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/staff/Receptionist.h"
#include "level/stations/FlowerRingOrder.h"
#include "level/stations/TaxiOrderLocation.h"
#include "level/stations/TaxiStopStation.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

class TaxiTest : public StationTest {
public:
    static GamePlayController& Level() { return *GamePlayController::Instance(); }
    static int Earned() { return Level().Results().ValueOf(MissionType::Coin); }
    // A taxi is recognized by its skeleton below the stop, so an empty list means that none is on
    // the way or waiting.
    static std::vector<Skeleton*> Taxis() { return The<TaxiStopStation>().Object().GetAllBelow<Skeleton>(); }

    /// One who has checked out, and has come to the desk.
    Guest& Traveller(const ServerMultiGuestOrderLocation& desk = The<TaxiOrderLocation>()) {
        Guest& guest = Level().guestFactory->SpawnGuest({.spawnTime = 0});
        guest._roomIdCheckIn = 21;
        guest.StartAction();
        guest.aiBrain->TransitionToState("GoToTaxiDesk");
        // Compares with the row's earlier length, so a second traveller is awaited correctly while
        // the first still stands there.
        const size_t before = desk.Row().size();
        Await([&] { return desk.Row().size() > before; });
        Drive("wait 0.2");
        return guest;
    }
};

TEST_F(TaxiTest, TheDeskWaitsForItsRevealOnlyOnce) {
    constexpr std::string_view kRevealed = "KEY_ORDER_LOCATION_SHOW_UNLOCKED_HOTEL_0_Node_ID_14";
    TaxiOrderLocation& desk = The<TaxiOrderLocation>();
    // Without this key the desk counts as not yet revealed and stays hidden when initialized.
    PlayerPrefs::DeleteKey(kRevealed);
    desk.SetStateUnLock(false);
    desk.Initialized();
    EXPECT_FALSE(desk.Object().IsActive()) << "unlocked, but not yet revealed";

    desk.CheckUnlockAnim();
    EXPECT_TRUE(desk.Object().IsActive());
    EXPECT_TRUE(PlayerPrefs::HasKey(kRevealed));
    // The same two calls that hid the desk above must leave it visible now that the key is stored.
    desk.SetStateUnLock(false);
    desk.Initialized();
    EXPECT_TRUE(desk.Object().IsActive());
}

TEST_F(TaxiTest, GuestsOrderInTurnPayAndAreDrivenAway) {
    Drive("play");
    Guest& first = Traveller();
    Guest& second = Traveller();
    EXPECT_TRUE(first.IsOrder());
    // The taxi desk serves one guest at a time; the second may order only after the first has been
    // served.
    EXPECT_FALSE(second.IsOrder());

    Drive("tap taxiDesk");
    Await([&] { return first.IsMovingToRoot(); });
    EXPECT_GT(Earned(), 0);
    // Together with the next short wait this brackets the taxi's arrival: none after 1.9, one
    // after 2.1, counted from the moment the guest leaves the desk.
    Drive("wait 1.9");
    EXPECT_TRUE(second.IsOrder());
    EXPECT_TRUE(Taxis().empty());

    Drive("wait 0.2");
    ASSERT_EQ(Taxis().size(), 1);
    const Vec2 place = Taxis()[0]->Object().WorldPosition();
    // A paused level must hold the taxi exactly where it is, however much time passes.
    Level().Pause(true);
    Drive("wait 1");
    EXPECT_EQ(Taxis()[0]->Object().WorldPosition(), place);
    Level().Pause(false);

    // Calls a taxi for the second guest past the desk, so that two are under way when the first
    // guest is picked up.
    MapController::Instance()->CallTaxiForGuest(second);
    Await([&] { return !first.Object().IsActive(); });
    EXPECT_EQ(Taxis().size(), 2);
    Await([] { return Taxis().empty(); });
    EXPECT_FALSE(second.Object().IsActive());
    EXPECT_TRUE(The<TaxiStopStation>().Row().empty());
    EXPECT_TRUE(The<TaxiOrderLocation>().Row().empty());
}

TEST_F(TaxiTest, AGuestWhoGivesUpDuringTheWorkIsNotServed) {
    Drive("play");
    Guest& guest = Traveller();
    Drive("tap taxiDesk");
    Await([] { return Receptionist::Instance()->IsWorking(); });
    // Patience runs out in phases, so it is drained once for each, with a short wait for the guest
    // to move on to the next.
    for (int phase = 0; phase < 4; ++phase) {
        guest.OrderReception()->AddTimeCounter(-100);
        Drive("wait 0.05");
    }
    ASSERT_FALSE(guest.IsOrder());
    // The receptionist finishes the work begun, but the guest is gone from the order, so no coins
    // come in.
    Await([] { return !Receptionist::Instance()->IsWorking(); });
    EXPECT_FALSE(guest.IsMovingToRoot());
    EXPECT_EQ(Earned(), 0);

    // With nobody left to serve, a new tap must end in a failure.
    Drive("tap taxiDesk");
    Await([] { return Receptionist::Instance()->IsFailing(); });
}

TEST_F(TaxiTest, NoTaxiTakesALaterGuestFromThePool) {
    Drive("play");
    Guest& guest = Traveller();
    MapController::Instance()->CallTaxiForGuest(guest);
    Level().guestFactory->DeSpawn(guest.Object());
    // The pool hands out the very same object again. A taxi that went by the object alone would
    // carry off this new guest, who never asked for one.
    ASSERT_EQ(&Level().guestFactory->SpawnGuest({.spawnTime = 0}), &guest);
    Await([] { return !Taxis().empty(); });
    Await([] { return Taxis().empty(); });
    EXPECT_TRUE(guest.Object().IsActive());
}

TEST_F(TaxiTest, QuittingLeavesNeitherTaxiNorPassengerAndTheStopWorksAgain) {
    // The second round shows that quitting with a taxi under way left nothing behind that blocks
    // the stop.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Drive("play");
        Guest& guest = Traveller();
        Drive("tap taxiDesk");
        Await([] { return !Taxis().empty(); });
        Level().QuitGame();
        EXPECT_TRUE(Taxis().empty());
        EXPECT_FALSE(guest.Object().IsActive());
        Drive("wait 3");
    }
}

TEST_F(TaxiTest, AtTheFlowerDeskAllOrderAtOnceAndTheServedWearTheRing) {
    constexpr int kRing = FlowerRingOrder::kRingOrder, kDeskItem = 10, kRingItem = 11;
    const Sprite ring = Sprite::Find("seaside_items/hand/towels_1");
    Redesign([&](HotelInfo& info) {
        info.data.orders.insert(info.data.orders.begin(), {kRing, {kRingItem}, OrderType::Other});
        // Copies the pictures and wraps the copy in a new asset, so the entry for the ring is
        // added to this hotel's data only.
        MapResourceItemOnHandAndUI pictures = *info.resourceItemOnHandAndUi;
        pictures.listResourceItemOnHandAndUI.push_back({kRing, {ring}, {ring}});
        info.resourceItemOnHandAndUi = Asset(std::move(pictures));
    });
    // It takes the place of the taxi desk.
    auto& desk = SceneObject::Create("flowerDesk").Add<FlowerRingOrder>();
    desk.id = desk.checkinId = kDeskItem;
    desk.staffType = StaffType::Receptionist;
    // Takes over both nodes of the taxi desk, so guests and the receptionist walk to the places
    // they already know.
    desk.nodeId = The<TaxiOrderLocation>().nodeId;
    desk.staffNodeId = The<TaxiOrderLocation>().taxiNode;
    auto& spots = MapController::Instance()->coordinates;
    // Works on the controller's own list through the reference; guests sent to the taxi desk now
    // come to this one.
    std::ranges::replace(spots, Ref<Coordinate>(&The<TaxiOrderLocation>()), Ref<Coordinate>(&desk));
    desk.Initialized();

    Drive("play");
    Guest& first = Traveller(desk);
    Guest& second = Traveller(desk);
    // Unlike at the taxi desk, the second guest need not wait for the first.
    EXPECT_TRUE(first.IsOrder() && second.IsOrder());
    desk.OnTouch();
    Await([] { return Earned() > 0; });
    EXPECT_EQ(first.Object().Find("sprOnHeader")->Get<SpriteRenderer>()->sprite, ring);
    // The first guest has been served and must no longer be offered, though only one tap was made.
    EXPECT_EQ(desk.GetTableGuestFirstAvailableToOrder(), &second);
}

}  // namespace
}  // namespace velmora
