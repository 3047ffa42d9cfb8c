/*
 * Plays whole levels of the hotel with guests whose arrivals, orders and prices are set by the
 * test. The fixture changes a copy of the hotel's data, hands it back and starts the level through
 * the real buttons. Tests then wait for a guest's bubble to reach a phase, serve it with taps, and
 * compare the coins, likes and happy guests in the results. Waiting is done on conditions wherever
 * walking takes part, as its length is not fixed; plain waits are kept for the limits of patience
 * and for pauses.
 */
#include <set>

#include "data/GameDataManager.h"
#include "drive/Sight.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/people/CoordinateHelper.h"

namespace velmora {
namespace {

constexpr int kTowelShelf = 6, kTowels = 7, kTaxiDesk = 10, kTaxiRide = 11;
constexpr int kTowelOrder = 3, kTaxiOrder = 10, kRoom1 = 21, kRoom2 = 22;
// All different, so that a sum shows which of them went into it.
constexpr int kRoomPrice = 10, kProductPrice = 7, kPenalty = 2, kTip = 4;

/// The first hotel with round numbers and a level of the test's own. All patience is 10 s green, 6 yellow and 4 red.
class GuestTest : public GameTest {
public:
    struct Level {
        std::vector<float> arrivals{0};
        /// Of every guest.
        std::vector<int> orders;
        int time = 200;
        int passed = 0;
        int miniOrders = 0;
        bool hasTaxi = false;
    };

    // The order matters: the fixture command sets the progress first, then the hotel's data is
    // copied, changed and handed back as a whole, and only then does the level start.
    void Play(const Level& wanted) {
        Drive(fmt::format("fixture passed={}", wanted.passed));
        HotelInfo info = GameDataManager::Instance()->GetHotelInfo();
        GeneralData& general = info.data.general;
        general.coinMinus = kPenalty, general.tip = kTip;
        // Shares of the wait of 20 s set below: 10, 6 and 4 s.
        general.percentGreen = 0.5f, general.percentYellow = 0.3f, general.percentRed = 0.2f;
        for (ItemData& item : info.data.items) {
            if (item.id == kTowelShelf || item.id == kTowels) item.levelUnlock = 0;
            // A level of 99 is out of reach, so without a taxi these items stay locked.
            if (item.id == kTaxiDesk || item.id == kTaxiRide) item.levelUnlock = wanted.hasTaxi ? 0 : 99;
            for (UpgradeData& tier : item.upgradeInfo) {
                tier.baseWaitTime = 20, tier.bonusWaitTime = 0;
                tier.checkInCost = tier.checkOutCost = kRoomPrice, tier.price = kProductPrice;
            }
        }

        const int guests = static_cast<int>(wanted.arrivals.size());
        LevelData level{.id = wanted.passed + 1, .time = wanted.time, .customerCount = guests, .missionValue = 1};
        level.missionType = MissionType::CheckIn;
        level.amountOrder = guests * static_cast<int>(wanted.orders.size());
        level.amountOrderBeforeRoom = wanted.miniOrders;
        level.listDefaultGuestOrderDatas.assign(guests, {wanted.orders, false});
        level.listLevelMachine = {{1, 0}, {2, 0}, {kTowelShelf, 0}};
        LevelDesignData windows{.level = level.id};
        // Both ends of the window are the same, which fixes the arrival.
        for (const float time : wanted.arrivals) windows.spawnInfos.push_back({time, time, 0, 0, GuestDifficult::EASY});
        // Fills the list up to the level to be played: with 7 passed, its eight entries are all
        // alike and the last one is level 8.
        info.data.levels.assign(level.id, level);
        info.data.timeLines.assign(level.id, windows);
        GameDataManager::Instance()->UpdateHotelData(Asset(std::move(info)));
        StartLevel();
    }

    void StartLevel() {
        Drive("until targets btnPlay\ntap btnPlay\nwait 1");
        // The first tap may lead to another screen with a button of the same name, which then
        // needs a tap too.
        if (FindTarget("btnPlay")) Drive("tap btnPlay");
        Drive("until gameState Play 10");
    }

    static GuestFactory& Factory() { return *GuestFactory::Instance(); }
    static const LevelResults& Results() { return GamePlayController::Instance()->Results(); }
    static GameState State() { return GamePlayController::Instance()->gameState; }
    // Throws if there are fewer guests. The index is the place in the current list, which changes
    // when guests leave.
    static Guest& Nth(size_t index) { return *Factory().GetCurrentGuest().at(index); }

    void Await(const std::function<bool()>& condition, double seconds = 60) {
        // Throws instead of noting a failure, because the lines after it rely on the condition.
        if (!session.WaitUntil(condition, seconds)) throw std::runtime_error("it did not happen");
    }

    /// Until that guest's bubble is in that phase.
    void AwaitOrder(size_t index = 0, PatiencePhase phase = PatiencePhase::Green) {
        Await([&] {
            // The guest may not have arrived yet, so the index is checked at every look.
            const GuestTimer* bubble = index < Factory().GetCurrentGuest().size() ? Nth(index).ShownBubble() : nullptr;
            return bubble && bubble->Phase() == phase;
        });
    }

    /// Taps until a guest has paid, and gives the amount.
    int Serve(std::string_view taps) {
        // Read before the taps, as the payment may already come while they run. The result is the
        // first change of the total, so no other guest should be paying at the same time.
        const int before = Results()._totalCoinEarn;
        Drive(taps);
        Await([&] { return Results()._totalCoinEarn != before; }, 10);
        return Results()._totalCoinEarn - before;
    }

    // The driver counts rooms from 1, so room 21 is "room1" and 22 is "room2".
    int GiveKey(int room = kRoom1) { return Serve(fmt::format("tap checkIn\nwait 1\ntap room{}", room - kRoom1 + 1)); }
};

TEST_F(GuestTest, AGuestServedInGreenPaysInFullLikesEverythingAndLeavesHappy) {
    Play({.orders = {kTowelOrder}});
    AwaitOrder();
    // It may have asked for a room that is still locked: the key is right or not, but no tip is paid before tips are
    // unlocked, and a wrong key costs no like.
    EXPECT_EQ(GiveKey(), kRoomPrice);
    AwaitOrder();
    EXPECT_EQ(Nth(0).ShownBubble()->OrderId(), kTowelOrder);
    // The guest is served in the room it was really given, which need not be the one it asked for.
    EXPECT_EQ(Serve("tap towelShelf\ntap room" + std::to_string(Nth(0)._roomIdCheckIn - kRoom1 + 1)), kProductPrice);
    AwaitOrder();
    EXPECT_EQ(Nth(0).GetCurrentOrder(), Guest::kCheckOutOrder);
    EXPECT_EQ(Serve("tap checkOut"), kRoomPrice);
    // One like each for the key, the towel and the check-out.
    EXPECT_EQ(Results()._totalLike, 3);
    EXPECT_EQ(Results()._totalHappy, 1);

    // The level ends shortly after the last payment, while the guest may still be on the way out.
    Await([] { return State() == GameState::End; }, 3);
    Await([] { return Factory().GetCurrentGuest().empty(); });
}

TEST_F(GuestTest, WaitingCostsCoinsTheLikeAndTheHappiness) {
    Play({});
    AwaitOrder(0, PatiencePhase::Yellow);
    // One phase late costs one penalty, 10 - 2 = 8.
    EXPECT_EQ(GiveKey(), kRoomPrice - kPenalty);
    AwaitOrder(0, PatiencePhase::Red);
    GameDataManager::Instance()->UseBooster(BoosterType::DoubleIncome);
    // Red costs two penalties, and the booster doubles what is left: 2 * (10 - 4) = 12.
    EXPECT_EQ(Serve("tap checkOut"), 2 * (kRoomPrice - 2 * kPenalty));
    EXPECT_EQ(Results()._totalLike, 0);
    EXPECT_EQ(Results()._totalHappy, 0);
}

TEST_F(GuestTest, OnlyTheRightKeyIsTippedAndRestartedPatienceCostsNothing) {
    // This many levels have to be passed for tips to be paid.
    Play({.arrivals = {0, 1}, .passed = 7});
    AwaitOrder(1, PatiencePhase::Yellow);
    Factory().ResetTimeWaitAll();
    // Only the guest at the front has the full bubble; the next one gets it once the first has its
    // key.
    EXPECT_EQ(Nth(0).ShownBubble()->Type(), GuestTimerType::Full);
    EXPECT_EQ(Nth(1).ShownBubble()->Type(), GuestTimerType::Mini);

    const int first = Nth(0).GetCurrentOrder();
    // At the reception the current order is the id of the wanted room. The full price with the
    // tip, 14, shows that the patience was back to green.
    EXPECT_EQ(GiveKey(first), kRoomPrice + kTip);
    EXPECT_EQ(Nth(1).ShownBubble()->Type(), GuestTimerType::Full);
    int wrong = kRoom1;
    while (wrong == first || wrong == Nth(1).GetCurrentOrder()) ++wrong;
    EXPECT_EQ(GiveKey(wrong), kRoomPrice);
    EXPECT_EQ(Results()._totalLike, 2);
}

TEST_F(GuestTest, AMissedOrderIsSkippedAndAMissedCheckOutIsNotPaid) {
    Play({.orders = {kTowelOrder, kTowelOrder}});
    AwaitOrder();
    GiveKey();
    AwaitOrder();
    // The patience lasts 20 s, so these two waits look just before its end and just after it.
    session.Wait(19.8);
    ASSERT_TRUE(Nth(0).IsOrder());
    session.Wait(0.4);
    EXPECT_TRUE(Nth(0).OrderSupervisor()->IsBroken());
    EXPECT_EQ(Nth(0).GetRemainOrderInRoom(), 1);

    Await([] { return State() == GameState::End; }, 80);
    EXPECT_FALSE(Nth(0).OrderSupervisor()->IsBroken());
    // The second towel and the check-out are missed as well, which leaves only the payment for the
    // key.
    EXPECT_EQ(Results()._totalCoinEarn, kRoomPrice);
    EXPECT_EQ(Results()._totalHappy, 0);
}

TEST_F(GuestTest, TheLevelEndsWithItsLastGuestThoughTheRowOverflows) {
    Play({.arrivals = std::vector<float>(7, 0), .miniOrders = 9});
    // More small orders are wanted than there are guests, so each guest has one.
    EXPECT_TRUE(std::ranges::all_of(Factory().TimeLines(), &SpawnTimeLine::isHaveMiniOrder));
    AwaitOrder(3);
    std::set<const Rig*> looks;
    for (const Guest* guest : Factory().GetCurrentGuest()) looks.insert(guest->GetDataAsset().Get());
    EXPECT_EQ(looks.size(), 7u);
    // The last guest stands still without a bubble, because it finds no place in the row yet.
    EXPECT_FALSE(Nth(6).IsMoving() || Nth(6).IsOrder());

    // Kept as a reference, since the same index may mean another guest, or none, once others have
    // left.
    const Guest& last = Nth(6);
    Nth(0).CheckIfLastGuestOut();  // Counted again when it gives up.
    Await([&] { return last.OrderReception()->IsBroken(); }, 90);
    EXPECT_EQ(State(), GameState::Play);
    Await([] { return State() == GameState::End; }, 3);
}

TEST_F(GuestTest, TheClockDecidesTheLevelWithoutThoseStillToCome) {
    Play({.arrivals = {0, 1, 90}, .time = 20});
    AwaitOrder();
    GiveKey();
    // The third guest would come at 90 s, but the clock stops the level at 20.
    Await([] { return State() == GameState::End; }, 20);
    for (const Guest* guest : Factory().GetCurrentGuest()) EXPECT_EQ(guest->ShownBubble(), nullptr);
    Await([] { return Factory().GetCurrentGuest().empty(); });
    EXPECT_EQ(Results()._totalCoinEarn, kRoomPrice);
    EXPECT_EQ(Results()._totalLike, 1);

    Factory().Add3Guest(GuestDifficult::EASY);
    // The guest who never came is not counted with the three that are added, and those come at
    // once.
    EXPECT_EQ(Factory().GetNumberCustomerLeft(), 3);
    EXPECT_EQ(Factory().TimeLines().at(2).spawnTime, 0);
}

TEST_F(GuestTest, ATaxiGuestPaysForTheRideAndEndsTheLevel) {
    Play({.hasTaxi = true});
    AwaitOrder();
    GiveKey();
    AwaitOrder();
    Serve("tap checkOut");
    AwaitOrder();
    // The ride is not in the level's list of orders; an unlocked taxi adds it after the check-out.
    EXPECT_EQ(Nth(0).GetCurrentOrder(), kTaxiOrder);
    EXPECT_EQ(Serve("tap taxiDesk"), kProductPrice);
    EXPECT_TRUE(Nth(0).IsMovingToRoot());
    // The level does not wait until the guest has left the screen.
    Await([] { return State() == GameState::End; }, 1);
    Await([] { return Factory().GetCurrentGuest().empty(); }, 10);
}

TEST_F(GuestTest, NobodyMovesInAPauseOrLingersAfterQuitting) {
    Play({.arrivals = std::vector<float>(8, 0)});
    AwaitOrder(3);
    GiveKey();
    // Gives the guest time to set off, so that the pause catches someone in motion.
    session.Wait(0.2);
    const auto places = [] {
        std::vector<Vec2> all;
        for (const Guest* guest : Factory().GetCurrentGuest()) all.push_back(guest->Object().WorldPosition());
        return all;
    };
    // The level is left from this pause, so the second start also shows that the pause does not
    // carry over.
    GamePlayController::Instance()->Pause(true);
    const std::vector<Vec2> before = places();
    session.Wait(1);
    EXPECT_EQ(places(), before);

    GamePlayController::Instance()->QuitGame();
    Drive("until gameState Default\nwait 1");
    StartLevel();
    AwaitOrder(3);
    session.Wait(1);
    // Still 8 and not 16: those of the level that was quit are gone.
    EXPECT_EQ(Factory().GetCurrentGuest().size(), 8u);
    const std::vector<Vec2> row = places();
    // Only the first four are compared, since the bubble awaited above shows that the row has
    // formed that far.
    for (size_t i = 1; i < 4; ++i) EXPECT_LT(row[i].x, row[i - 1].x - 0.3f) << "in the order of their arrival";
    EXPECT_FALSE(Nth(0).IsBeenCheckIn());
    EXPECT_EQ(GiveKey(kRoom2), kRoomPrice);
}

TEST_F(GuestTest, AGuestPutStraightIntoARoomOrdersThereAndTakesTheLiftDown) {
    // The level's own guest comes much later, so the one put in by hand is the first in the list.
    Play({.arrivals = {90}});
    constexpr int kRoom2Node = 22;
    Guest& guest = Factory().ForceSpawnCustomGuest(true, {kTowelOrder}, 0);
    guest.SetArrivedAtPosition(kRoom2Node, CoordinateHelper::NodePosition(kRoom2Node));
    // The room follows from the node at which the guest is set down, without a key from the
    // reception.
    EXPECT_EQ(guest._roomIdCheckIn, kRoom2);
    guest.AllowOrderInRoom();
    AwaitOrder();
    guest.StartOrderAngerInRoom();
    session.Wait(0.1);
    // The bubble jumps from green to red without the 16 s that this would take by waiting.
    EXPECT_EQ(guest.ShownBubble()->Phase(), PatiencePhase::Red);

    // Nobody serves the order, so it runs out and the guest goes down to check out.
    Await([&] { return guest.CurrentMoveType() == MoveType::Lift; });
    AwaitOrder();
    EXPECT_EQ(guest.CurrentMoveType(), MoveType::Walk);
    EXPECT_EQ(guest.GetCurrentOrder(), Guest::kCheckOutOrder);
}

}  // namespace
}  // namespace velmora
