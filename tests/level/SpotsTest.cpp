/*
 * Plays the first level with guests who enter on command, and checks the desks, the rooms and the
 * supervisor's errands between them. Play must come first: it stops the clock and swaps the
 * planned guests for ones not due in the test, so the row holds just those whom a test lets in.
 * The helpers build on one another: Arrive brings a guest to the point of asking at the desk,
 * StartChoosing opens the choice of a room, and GiveKey settles it by a tap on one.
 */
#include <set>

#include "data/GameDataManager.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/people/CoordinateHelper.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"

namespace velmora {
namespace {

using enum RoomState;
using testing::ElementsAre;

// As a macro it returns from the function in which it is written, so in a helper such as
// StartChoosing the test itself goes on. The condition is evaluated again and again and should
// change nothing.
#define ASSERT_SOON(condition) ASSERT_TRUE(session.WaitUntil([&] { return condition; }, 60))

/// The first level, with two rooms, a clock that stands still, and guests who come when the test says.
class SpotsTest : public GameTest {
public:
    /// The first two are unlocked at the first level.
    static constexpr int kCoral = 21, kSky = 22, kGold = 23, kPlum = 24;

    void Play() {
        Drive("fixture passed=0\nuntil targets btnPlay\ntap btnPlay\nuntil gameState Play");
        GamePlayController::Instance()->SetPauseCounter(true);
        // Replaces the guests planned for the level. Left in, they could join the row and upset
        // the counts and positions that the tests expect.
        const std::vector<SpawnInfo> never(12, {.minStartTime = 9999, .maxStartTime = 9999});
        GuestFactory::Instance()->Initialized(static_cast<int>(never.size()), never, {});
    }

    static MapController& Map() { return *MapController::Instance(); }
    // Rooms are numbered from 1 here and in the tap targets, but from 0 in the map. The cast
    // throws if the spot is not a Room.
    static Room& RoomNo(int number) { return dynamic_cast<Room&>(*Map().GetRoom(number - 1)); }
    static CheckInLocation& Desk() { return *Map().GetCheckLocation(MapController::CheckingLocation::CheckIn); }
    // Returns at once, while the guest is still on its way; Arrive waits until it asks.
    static Guest& Enter(int wants = kCoral) { return GuestFactory::Instance()->ForceSpawnGuest(wants); }

    Guest& Arrive(int wants = kCoral) {
        Guest& guest = Enter(wants);
        // An EXPECT, because the ASSERT macros return without a value and this function has to
        // return the guest.
        EXPECT_TRUE(session.WaitUntil([&] { return guest.IsOrder(); }, 30));
        return guest;
    }

    void StartChoosing() {
        Drive("tap checkIn");
        ASSERT_SOON(Desk().IsHaveGuestChoosingRoom());
    }

    // Returns right after the tap, so the guest has yet to walk to the room.
    void GiveKey(int number) {
        StartChoosing();
        Drive(fmt::format("tap room{}", number));
    }

    void FetchCleaningItem() {
        Drive("tap cart");
        ASSERT_SOON(Supervisor::Instance()->HaveCleanItem());
    }

    static std::vector<int> Glowing() {
        std::vector<int> numbers;
        // Covers the locked rooms as well, in ascending order, so the tests can compare the exact
        // list.
        for (int number = 1; number <= 4; ++number) {
            if (RoomNo(number).IsGlowing()) numbers.push_back(number);
        }
        return numbers;
    }

    // The easy choice is drawn at random. If four types are equally likely, the chance that 100
    // draws miss a given one is 0.75 to the power of 100, far below one in a billion.
    static std::set<int> EasyChoices() {
        std::set<int> types;
        for (int draw = 0; draw < 100; ++draw) types.insert(Map().GetRoomEasyOrHard(true));
        return types;
    }
};

TEST_F(SpotsTest, GuestsAskForRoomsByHowBusyTheyAre) {
    Play();
    EXPECT_THAT(EasyChoices(), ElementsAre(kCoral, kSky, kGold, kPlum)) << "the locked rooms are asked for too";
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kCoral);

    // The long stay keeps the room taken, so its share of the busyness does not change during the
    // test.
    Arrive(kSky).SetDefaultTimeInRoom(999);
    GiveKey(2);
    // The figures are how busy the four types are. A type at 4 may still be drawn as easy, while 7
    // and 8 below are too busy; the hard choice takes the highest, or the first type when all are
    // equal.
    EXPECT_THAT(EasyChoices(), ElementsAre(kCoral, kSky, kGold, kPlum)) << "0, 4, 0 and 0";
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kSky);

    RoomNo(1).SetDirtyRoom();
    Arrive(kCoral);
    EXPECT_THAT(EasyChoices(), ElementsAre(kSky, kGold, kPlum)) << "7, 4, 0 and 0";
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kCoral);
    // The hard choice here is kCoral. If the easy draw is kSky the result is kGold; if it is kGold
    // or kPlum the result is kSky, so kPlum does not come up.
    std::set<int> normal;
    for (int draw = 0; draw < 100; ++draw) normal.insert(Map().GetRoomNormal());
    EXPECT_THAT(normal, ElementsAre(kSky, kGold)) << "the first type that is neither the easy nor the hard choice";

    Arrive(kSky);
    EXPECT_THAT(EasyChoices(), ElementsAre(kGold, kPlum)) << "7, 8, 0 and 0";
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kSky);
}

TEST_F(SpotsTest, OfTheBusiestTypesAHardGuestTakesTheOneThatIsFreeSoonest) {
    Play();
    for (const int number : {1, 2}) {
        Guest& guest = Arrive();
        guest.SetDefaultTimeInRoom(999);
        GiveKey(number);
        // Both guests must have reached their rooms, so that the two types are equally busy when
        // they are compared.
        ASSERT_SOON(!guest.IsMoving() && guest.currentNodeId == RoomNo(number).nodeId);
        session.Wait(0.2);
    }
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kCoral);
    // An order still to be served makes the stay in room 1 longer, so room 2 is free sooner and
    // wins over the first type in the list.
    RoomNo(1).GetCurrentGuest()->_timeLine.ordersInRoom = {1};
    EXPECT_EQ(Map().GetRoomEasyOrHard(false), kSky);
}

TEST_F(SpotsTest, AKeyGoesToTheFrontGuestAndTheRowMovesUp) {
    Play();
    Guest& first = Arrive();
    Guest& second = Arrive(kSky);
    const float front = first.Object().WorldPosition().x;
    // The row runs to the left, so the second guest stands one offset below the front in x.
    EXPECT_NEAR(second.Object().WorldPosition().x, front - Desk().BaseOffsetEachGuest, 0.06f);

    Drive("tap room1");
    EXPECT_EQ(RoomNo(1).state, CleanAndEmpty) << "nobody is being served yet";

    StartChoosing();
    EXPECT_THAT(Glowing(), ElementsAre(1, 2));
    Drive("tap room2");
    // This guest had asked for kCoral; the room that is tapped decides, not the wish.
    EXPECT_EQ(first._roomIdCheckIn, kSky);
    EXPECT_EQ(RoomNo(2).state, Full);
    EXPECT_THAT(Glowing(), ElementsAre());

    Drive("tap room1\nwait 1");
    EXPECT_FALSE(second.IsBeenCheckIn()) << "each key takes a visit to the desk";
    EXPECT_NEAR(second.Object().WorldPosition().x, front, 0.06f);

    ASSERT_SOON(RoomNo(2).state == Dirty);
    // After its stay the same guest asks again, this time to check out.
    ASSERT_SOON(first.IsOrder());
    Drive("tap checkOut");
    ASSERT_SOON(!first.IsBeenCheckIn());
}

TEST_F(SpotsTest, AChoiceOutlastsAWalkToTheOtherDeskButNotTheGuestsPatience) {
    Play();
    Guest& guest = Arrive();
    StartChoosing();
    Drive("tap checkOut");
    // The receptionist has left the desk, yet the rooms go on glowing: the choice belongs to the
    // waiting guest, not to the one who serves.
    ASSERT_SOON(!CheckInLocation::IsBeRecepChoosing());
    EXPECT_THAT(Glowing(), ElementsAre(1, 2));

    ASSERT_SOON(!guest.IsOrder());
    EXPECT_THAT(Glowing(), ElementsAre());
    // Once patience has run out the tap must do nothing, or a guest on the way out would get a
    // room.
    Drive("tap room1");
    EXPECT_EQ(RoomNo(1).state, CleanAndEmpty);

    ASSERT_SOON(guest.IsMoving());
    EXPECT_THAT(Desk().Row(), testing::IsEmpty()) << "a guest who gives up frees its place";
}

TEST_F(SpotsTest, WithEveryBuiltRoomTakenTheDeskSaysSo) {
    Play();
    // Rooms 1 and 2 are the ones unlocked at this level, so with both dirty there is none to
    // offer.
    RoomNo(1).SetDirtyRoom();
    RoomNo(2).SetDirtyRoom();
    Arrive();
    Drive("sounds\ntap checkIn\nuntil sounds effects/order_checkin_full 5");
    EXPECT_FALSE(Desk().IsHaveGuestChoosingRoom());
}

TEST_F(SpotsTest, GuestsOutsideAFullRowComeInOneByOneEvenWhenItHasEmptied) {
    Play();
    Desk().maxGuestInRow = 2;
    // Equal bounds fix the gap between guests coming in at 15, where it could otherwise vary.
    Desk().minWaitTimeEachGuest = Desk().maxWaitTimeEachGuest = 15;
    Arrive();
    Guest& second = Enter();
    Guest& third = Enter();
    Guest& fourth = Enter();
    ASSERT_SOON(second.IsOrder());
    EXPECT_EQ(Desk().CountWaitingOutside(), 2u) << "one on its way holds a place too";

    // Frees one of the two places, so the third guest sets off at once; the fourth has to wait for
    // another place and for the gap.
    GiveKey(1);
    EXPECT_TRUE(third.IsMoving());
    GiveKey(2);
    ASSERT_SOON(third.IsOrder());
    // Empties the row by force, to show that a free place alone does not bring the fourth guest in
    // before the gap is over.
    third.SendAway(Map().despawnNodeId);
    EXPECT_THAT(Desk().Row(), testing::IsEmpty());
    EXPECT_FALSE(fourth.IsMoving()) << "the gap is still running";
    ASSERT_SOON(fourth.IsOrder());
}

TEST_F(SpotsTest, TheEndOfTheClockLeavesNobodyWaitingAndNoChoiceOpen) {
    Play();
    // With one place in the row, the guests below end up in a room, at the desk and outside, so
    // the end of the clock meets all three situations.
    Desk().maxGuestInRow = 1;
    Arrive().SetDefaultTimeInRoom(999);
    GiveKey(1);
    Arrive();
    Enter();
    StartChoosing();

    GuestFactory::Instance()->DeSpawnAll(Map().despawnNodeId, true);
    Map().GameTimerDone();
    // A guest sent off from its room leaves it dirty, unlike one who never got there, whose room
    // is simply free again.
    EXPECT_EQ(RoomNo(1).state, Dirty);
    EXPECT_EQ(RoomNo(1).GetCurrentGuest(), nullptr);
    EXPECT_THAT(Glowing(), ElementsAre());
    EXPECT_FALSE(Desk().IsHaveGuestChoosingRoom());
    ASSERT_SOON(GuestFactory::Instance()->GetCurrentGuest().empty());
    EXPECT_FALSE(Desk().IsFullGuestCanGoHere());
}

TEST_F(SpotsTest, ARoomWhoseGuestNeverComesIsFreed) {
    Play();
    Guest& guest = Arrive();
    GiveKey(1);
    // Short enough that the guest is still on its way to the room when it is sent off.
    session.Wait(0.5);
    guest.SendAway(Map().despawnNodeId);
    ASSERT_SOON(RoomNo(1).CanGuestMoveHere());
    EXPECT_FALSE(RoomNo(1).door->IsActive());
}

TEST_F(SpotsTest, AFullRoomIsVisitedOnlyForAnOrderAndServedOnlyWithTheRightItem) {
    constexpr int kCoffeeOrder = 1, kCoffee = 3;
    Play();
    Supervisor& supervisor = *Supervisor::Instance();
    Guest& guest = Arrive();
    guest._timeLine.ordersInRoom = {kCoffeeOrder};
    GiveKey(1);
    // The room is full but nobody in it is ordering yet, so the tap must not put a visit in the
    // queue.
    Drive("tap room1");
    EXPECT_THAT(supervisor.QueuedSpots(), testing::IsEmpty());

    ASSERT_SOON(guest.IsReadyForOrder);
    guest.AllowOrderInRoom();
    ASSERT_SOON(RoomNo(1).HasOrderingGuest());
    EXPECT_FALSE(RoomNo(1).door->IsActive());
    // Holds the order while the two failed attempts below take their time, so that patience does
    // not end it first.
    guest.PauseOrder(true);
    Drive("sounds\ntap room1\nuntil sounds effects/missing_ingredient 10");
    const float door = CoordinateHelper::NodePosition(RoomNo(1).GetNodeId(&supervisor)).x;
    EXPECT_NEAR(std::abs(supervisor.Object().WorldPosition().x - door), 0.5f, 0.06f) << "beside the guest, not in it";
    // Empty hands give the sound of a missing item; the cleaning item is something to offer, but
    // the wrong thing, and gives the other sound.
    FetchCleaningItem();
    Drive("sounds\ntap room1\nuntil sounds effects/order_wrong 10");

    guest.PauseOrder(false);
    // Puts the coffee straight on the tray, so no trip to the shelf is needed.
    supervisor.AddComponentToTray(kCoffee);
    Drive("tap room1");
    ASSERT_SOON(RoomNo(1).door->IsActive());
    // Serving uses the item up, so the same order could not be served again from this tray.
    EXPECT_FALSE(supervisor.CanServe(kCoffeeOrder));
}

TEST_F(SpotsTest, CleaningNeedsTheItemAndTheCleanRoomJoinsAnOpenChoice) {
    Play();
    RoomNo(1).SetDirtyRoom();
    Drive("sounds\ntap room1\nuntil sounds effects/missing_ingredient 10");
    EXPECT_FALSE(RoomNo(1).IsBeingCleaned());

    FetchCleaningItem();
    Arrive();
    StartChoosing();
    EXPECT_THAT(Glowing(), ElementsAre(2));
    Drive("tap room1");
    ASSERT_SOON(RoomNo(1).IsBeingCleaned());
    // The room stays Dirty for as long as the cleaning lasts, so it cannot be given away halfway
    // through.
    EXPECT_EQ(RoomNo(1).state, Dirty);
    ASSERT_SOON(!RoomNo(1).IsBeingCleaned());
    EXPECT_FALSE(RoomNo(1).dirty->IsActive());
    // The choice was opened while room 1 was dirty, and the room joins it without another visit to
    // the desk.
    EXPECT_THAT(Glowing(), ElementsAre(1, 2));
}

TEST_F(SpotsTest, ARoomCleanedByMagicAndLetIsNotFreedByTheSupervisor) {
    Play();
    RoomNo(1).SetDirtyRoom();
    FetchCleaningItem();
    Arrive();
    StartChoosing();
    Drive("tap room1");
    ASSERT_SOON(RoomNo(1).IsBeingCleaned());

    // Finishes the room while the supervisor is still at work in it, so that it can be let before
    // he is done.
    Map().CleanAllDirtyRoom();
    ASSERT_SOON(RoomNo(1).IsGlowing());
    Drive("tap room1");
    // Makes sure that he is still busy when the guest gets the room; otherwise the check on the
    // state at the end would prove nothing.
    ASSERT_TRUE(Supervisor::Instance()->IsWorking());
    ASSERT_SOON(!Supervisor::Instance()->IsWorking());
    EXPECT_EQ(RoomNo(1).state, Full);
}

// A room whose guest holds its key but is no longer lined up for it gives the supervisor nothing to do, and he waits
// there for the next tap, with the rest of his queue still marked.
TEST_F(SpotsTest, ARoomWhoseGuestIsNotLinedUpLeavesTheSupervisorWaiting) {
    Play();
    Supervisor& supervisor = *Supervisor::Instance();
    Guest& guest = Arrive();
    GiveKey(1);
    ASSERT_SOON(RoomNo(1).GetCurrentGuest() == &guest);
    RoomNo(1).KickOutThisGuestIfContain(guest);
    Drive("sounds");
    // Called directly, because a tap on a full room without an order queues no visit.
    supervisor.TouchCoordinate(&RoomNo(1));
    Drive("tap cart");
    // One spot left means that the visit to the room has been taken off the queue and the cart is
    // still waiting in it.
    ASSERT_SOON(supervisor.QueuedSpots().size() == 1u);
    // Gives him time to walk on to the cart by himself, which he must not do before the next tap.
    session.Wait(3);
    EXPECT_EQ(supervisor.QueuedSpots().front()->Object().name, "cart");
    EXPECT_EQ(supervisor.QueuedSpots().front()->tick->Label(), "1");
    EXPECT_FALSE(supervisor.IsMoving());
    EXPECT_FALSE(supervisor.IsFailing());
    EXPECT_FALSE(supervisor.HaveCleanItem());
    EXPECT_EQ(RoomNo(1).state, Full);
    Drive("expect sounds !effects/order_wrong\nexpect sounds !effects/missing_ingredient");

    Drive("tap cart");
    ASSERT_SOON(supervisor.HaveCleanItem());
}

TEST_F(SpotsTest, MagicDoesNotReachIntoTheNextLevel) {
    Play();
    RoomNo(1).SetDirtyRoom();
    Map().CleanAllDirtyRoom();
    // Resets the map before the magic has taken effect; the room made dirty next stands for one in
    // the following level.
    Map().Reset();
    RoomNo(1).SetDirtyRoom();
    // Time enough for a leftover of the magic to show, had the reset not stopped it.
    session.Wait(1);
    EXPECT_EQ(RoomNo(1).state, Dirty);
    EXPECT_FALSE(RoomNo(1).Object().Find("magicWandAnim")->IsActive());
}

}  // namespace
}  // namespace velmora
