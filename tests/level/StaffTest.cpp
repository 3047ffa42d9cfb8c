/*
 * Plays a level through scripted taps and waits and checks how the supervisor and the receptionist
 * work off the spots queued for them. Drive runs the script steps, and the Await helpers advance
 * the game in small steps until a condition on the staff holds. Results are read from the numbers
 * on the spots' markers, the items on the two trays and the staff's own flags. The staff, the map
 * and the controller are shared instances, so the helpers look them up on each call instead of
 * keeping references.
 */
#include "data/GameDataManager.h"
#include "engine/camera/View.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/spots/Room.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/staff/Tray.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLiftLanding = 102;
constexpr int kCleaner = 1;
constexpr int kCoffee = 3;

class StaffTest : public GameTest {
public:
    StaffTest() { Drive("fixture passed=2"); }

    // Finds a registered spot by the name of its scene object. An unknown name throws with that
    // name as the message, so a mistyped spot ends the test instead of yielding null.
    static Coordinate& Spot(std::string_view name) {
        for (Coordinate* spot : MapController::Instance()->coordinates) {
            if (spot->Object().name == name) return *spot;
        }
        throw std::out_of_range(std::string(name));
    }
    static std::string Label(std::string_view spot) { return Spot(spot).tick->Label(); }
    // The cast is unchecked and holds only while the spot named room1 is a Room.
    static Room& Room1() { return static_cast<Room&>(Spot("room1")); }
    static Supervisor& He() { return *Supervisor::Instance(); }
    static std::vector<int> Held(size_t hand) { return He().Trays()[hand]->GetItemComponent(); }

    void Play() { Drive("tap btnPlay\nuntil gameState Play 15"); }
    void PlayWithDirtyRoom() {
        Play();
        Room1().SetDirtyRoom();
    }
    /// Frame by frame, for at most ten seconds.
    void Await(const std::function<bool()>& condition) {
        // 600 steps of 0.017 make about ten seconds. The condition is tested before each step, so
        // one that already holds costs no game time, and once more after the loop, so it must have
        // no side effects.
        for (int frame = 0; frame < 600 && !condition(); ++frame) Drive("wait 0.017");
        ASSERT_TRUE(condition());
    }
    // All three must hold at once, since an empty queue says nothing of work or a failure still
    // under way. It returns immediately for staff already at rest, so queue the taps first.
    void AwaitRest() {
        Await([] { return He().QueuedSpots().empty() && !He().IsWorking() && !He().IsFailing(); });
    }
    void AwaitWork() {
        Await([] { return He().IsWorking(); });
    }
};

TEST_F(StaffTest, MarkersNumberFourTapsAndStayOnTheirSpots) {
    PlayWithDirtyRoom();
    // Each accepted tap takes the next number: room1 gets 1, the cart 2, room1 again 3 and 4. The
    // fifth tap finds four waiting, so the shelf's label stays empty.
    Drive("tap room1\ntap cart\ntap room1\ntap room1\ntap coffeeShelf");
    EXPECT_EQ(Label("room1"), "1+3+4");
    EXPECT_EQ(Label("cart"), "2");
    EXPECT_EQ(Label("coffeeShelf"), "");

    // The marker is placed in the interface view. Going through screen coordinates into the world
    // view gives a point in the hotel that can be compared across window sizes.
    const auto markerInHotel = [] {
        return View::World().ScreenToWorld(
            View::Interface().WorldToScreen(Spot("cart").tick->Object().WorldPosition()));
    };
    const Vec2 before = markerInHotel();
    Drive("resize 1024x768\nwait 0.1");
    EXPECT_LT(glm::distance(markerInHotel(), before), 0.01f);

    // The first job at room1 fails and leaves the queue, and the others move up by one: the cart
    // from 2 to 1, room1 from 3+4 to 2+3.
    Await([] { return He().IsFailing(); });
    EXPECT_EQ(Label("cart"), "1");
    EXPECT_EQ(Label("room1"), "2+3");
    AwaitRest();
    EXPECT_EQ(Room1().state, RoomState::CleanAndEmpty);
    EXPECT_EQ(Label("room1"), "");
    EXPECT_TRUE(He().HaveEmptyTray());
}

TEST_F(StaffTest, AMarkerDrawsEachSignAndGivesWayOnlyWhenItsSpotIsFirstAndAlone) {
    Play();
    Coordinate& cart = Spot("cart");
    const Text& signs = *cart.tick->Object().GetBelow<Text>(Search::All);
    cart.SetStep("1+3");
    // Each character of the step, the plus included, becomes a sprite tag of its own.
    EXPECT_EQ(signs.GetText(), R"(<sprite name="1"><sprite name="+"><sprite name="3">)");
    // With "1+3" another job still waits at this spot, so hiding changes nothing. Only the lone
    // "1" is cleared, from both the label and the drawn text.
    cart.HideTick(false);
    EXPECT_EQ(Label("cart"), "1+3");
    cart.SetStep("1");
    cart.HideTick(false);
    EXPECT_EQ(Label("cart"), "");
    EXPECT_EQ(signs.GetText(), "");
}

TEST_F(StaffTest, TraysFillLeftFirstAndATapWaitsForTheEndOfAFailure) {
    Play();
    // Coffee goes to tray 0 and a cleaner to tray 1, so the third job finds no free hand and
    // fails.
    Drive("wait 5\ntap coffeeShelf\ntap cart\ntap cart");
    Await([] { return He().IsFailing(); });
    EXPECT_THAT(Held(0), ElementsAre(kCoffee));
    EXPECT_THAT(Held(1), ElementsAre(kCleaner));

    // The sound checks look back on the failure just awaited. The tap then falls within that
    // failure, and the supervisor must not set off yet.
    Drive("expect sounds effects/hands_full\nexpect sounds !effects/item_trash\ntap cart");
    EXPECT_FALSE(He().IsMoving());
    // The bare sounds step between the taps keeps the first trash sound out of the last check: the
    // left tray is empty by then, so a second tap throws nothing away.
    Drive("tap leftHand\nexpect sounds effects/item_trash\nsounds\ntap leftHand\nexpect sounds !effects/item_trash");
    EXPECT_THAT(Held(0), IsEmpty());
    AwaitRest();
    // The tap made during the failure was kept, and its cleaner fills the left tray that has just
    // been emptied.
    EXPECT_THAT(Held(0), ElementsAre(kCleaner));

    // Once the state is End, removing the right tray's item has no effect.
    GamePlayController::Instance()->gameState = GameState::End;
    He().RemoveRightTray();
    EXPECT_THAT(Held(1), ElementsAre(kCleaner));
}

TEST_F(StaffTest, OnlyOneTapOnAReceptionDeskWaitsAtATime) {
    Play();
    // The second tap on checkOut adds no "+2", and checkIn is refused too, because the limit
    // covers both desks. Once the receptionist's queue is empty, checkIn gets number 1.
    Drive("tap checkOut\ntap checkOut\ntap checkIn");
    EXPECT_EQ(Label("checkOut"), "1");
    EXPECT_EQ(Label("checkIn"), "");
    Await([] { return Receptionist::Instance()->QueuedSpots().empty(); });
    Drive("tap checkIn");
    EXPECT_EQ(Label("checkIn"), "1");
}

TEST_F(StaffTest, QueueOutlastsAPauseAndTheKillingOfEveryRoutineAndTween) {
    PlayWithDirtyRoom();
    Drive("tap cart\ntap room1\ntap cart");
    AwaitWork();
    GamePlayController::Instance()->Pause(true);
    // Work under way must neither finish nor be dropped during the pause.
    Drive("wait 4");
    EXPECT_TRUE(He().IsWorking());
    GamePlayController::Instance()->Pause(false);

    He().FailAction(ActionType::FullHand);
    Drive("wait 0.3");
    // Kills the routines and tweens while the failure is being shown, so the queue can't depend on
    // them to go on.
    Routines::KillAll();
    Tweens::KillAll();
    AwaitRest();
    EXPECT_TRUE(He().HaveCleanItem());
    // The failure sign is a sibling of the supervisor's object. It must not stay visible when the
    // tween that would have hidden it was killed.
    for (const SceneObject* object : He().Object().Parent()->Children())
        EXPECT_FALSE(object->name == "wrongActionTransform" && object->IsActive());
}

TEST_F(StaffTest, QuittingInMidWorkCarriesNothingOver) {
    PlayWithDirtyRoom();
    Drive("tap cart\ntap cart\ntap room1\ntap coffeeShelf");
    AwaitWork();
    Drive("tap checkOut");
    GamePlayController::Instance()->QuitGame();
    // Leaves time for interrupted work to hand over an item, which would show up on a tray.
    Drive("wait 4");
    EXPECT_TRUE(He().HaveEmptyTray());
    EXPECT_EQ(Label("coffeeShelf"), "");

    Play();
    Drive("tap checkOut\ntap cart");
    // Number 1 shows that the tap on checkOut before quitting no longer waits in the
    // receptionist's queue.
    EXPECT_EQ(Label("checkOut"), "1");
    AwaitRest();
    EXPECT_THAT(Held(0), ElementsAre(kCleaner));
    EXPECT_THAT(Held(1), IsEmpty());
    EXPECT_TRUE(He().Trays()[0]->Object().IsActive());
}

TEST_F(StaffTest, BoostersDoubleTheSpeedAndHalveTheWork) {
    // Plays one round and returns the distance walked in 0.1 seconds and the seconds from the
    // start of work until rest. It quits the level at the end so that it can be run again.
    const auto measure = [&] {
        PlayWithDirtyRoom();
        Drive("tap cart\ntap room1");
        // Both rounds sample the walk from the same landing, which makes the two distances
        // comparable.
        Await([] { return He().currentNodeId == kLiftLanding; });
        Drive("wait 0.05");
        const Vec2 from = He().Object().WorldPosition();
        Drive("wait 0.1");
        const float walked = glm::distance(from, He().Object().WorldPosition());
        AwaitWork();
        const double began = Time::Elapsed();
        AwaitRest();
        const double worked = Time::Elapsed() - began;
        GamePlayController::Instance()->QuitGame();
        Drive("wait 3");
        return Vec2(walked, worked);
    };
    const Vec2 plain = measure();
    GameDataManager::Instance()->UseBooster(BoosterType::SuperStaff);
    GameDataManager::Instance()->UseBooster(BoosterType::SuperStation);
    // Sets the staff up again after the boosters are used and before the second round is measured.
    GamePlayController::Instance()->InitStaff();
    // The division goes by component, boosted over plain: x is the speed, accepted from 1.5 to
    // 2.5, and y the working time, from 0.45 to 0.55.
    const Vec2 ratio = measure() / plain;
    EXPECT_NEAR(ratio.x, 2, 0.5);
    EXPECT_NEAR(ratio.y, 0.5, 0.05);
}

TEST_F(StaffTest, EachLegTakesTheAnimationAndTheSortOrderOfItsEdge) {
    constexpr int kUpstairs = 23, kTopOfLift = 103;
    Play();
    const SkeletonAnimationController& body = *He().animationController;
    const auto order = [&] { return body.Object().Get<SortingGroup>()->sortOrder; };
    He().MoveToNode(kUpstairs);
    Drive("wait 0.1");
    EXPECT_TRUE(body.IsPlaying(0, "walk"));
    EXPECT_EQ(order(), 2) << "the edges of the ground floor";

    Await([] { return He().CurrentMoveType() == MoveType::Lift; });
    EXPECT_TRUE(body.IsPlaying(0, "lift"));
    EXPECT_EQ(order(), 0);
    // Node and move type are asked for together, so the check falls on the walk that follows the
    // lift and not on the ride's last moments.
    Await([] { return He().currentNodeId == kTopOfLift && He().CurrentMoveType() == MoveType::Walk; });
    EXPECT_TRUE(body.IsPlaying(0, "walk"));
    Await([] { return !He().IsMoving(); });
    EXPECT_EQ(He().currentNodeId, kUpstairs);
}

TEST_F(StaffTest, StaffSayFiveLinesInTheLobby) {
    for (int tap = 1; tap <= 6; ++tap) {
        // Taps one to five each show a line and the sixth shows none. The long wait afterwards
        // lets a line vanish, so it can't be taken for the answer to the next tap.
        Drive("tap supervisor\nwait 0.5");
        EXPECT_EQ(UI_Description::Instance()->IsShowingContent(), tap <= 5) << tap;
        Drive("wait 8");
    }
}

}  // namespace
}  // namespace velmora
