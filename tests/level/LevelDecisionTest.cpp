/*
 * Checks how a level is decided, by calling the controller's event methods directly instead of
 * playing. Start brings up the first level, rewrites its mission and conditions and waits for a
 * guest; the tests then report payments, keys, trash or missed orders, or run out the clock, and
 * read the outcome from screens, coins and lives. Second chances go to an OfferRecorder, whose
 * list shows how many failures were put to the player. The later tests ask SecondChances itself
 * and the clock's text.
 */
#include "app/GameScreens.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/timers/GameTimer.h"

namespace velmora {
namespace {

/// The game's screens, with the second chance always taken.
struct OfferRecorder : GameScreens {
    // The offer is noted before it is accepted, since accepting sets the level going again. As
    // decline is not called, a loss in these tests is one that brought no offer.
    void ShowSecondChance(const SecondChance& offer, Action accept, Action /*decline*/) override {
        offers.push_back(offer);
        accept();
    }

    std::vector<SecondChance> offers;
};

class LevelDecisionTest : public GameTest {
public:
    /// Plays the first level by other rules, up to its first guest.
    void Start(MissionType mission, int target, std::string_view fixture = "fixture coins=100") {
        Drive(fixture);
        // The recorder is provided after the fixture and before play, so that it is in place when
        // the level starts.
        Application::Current().Provide<LevelScreens>(screens);
        Drive("tap btnPlay\nuntil gameState Play 10");
        level = GamePlayController::Instance();
        // The rules are written into the level's own data once it is running. Trash and missed
        // orders both break a condition from then on, whatever the mission.
        auto& rules = const_cast<LevelData&>(level->Level());
        rules.missionType = mission;
        rules.missionValue = target;
        rules.noTrash = rules.noMissOrder = true;
        // Waits at most 20 seconds. If no guest has come by then, AGuest throws from at(0).
        for (int second = 0; second < 20 && Guests().empty(); ++second) Drive("wait 1");
    }

    // The remote value 1 allows offers from the first level on; without it the first hotel has
    // none before its fourteenth.
    void StartWithOffers() { Start(MissionType::Coin, 1000, "remote SECOND_CHACNE_LEVEL 1\nfixture coins=100"); }

    void RunOutTheClock() {
        // Taking off exactly what is left, say 40 of 40 seconds, leaves 0, and the short wait
        // gives the level time to act on it.
        level->timer->timeCounter.AddTime(-level->SecondsLeft());
        Drive("wait 0.1");
    }

    std::vector<Guest*> Guests() const { return level->guestFactory->GetCurrentGuest(); }
    Guest& AGuest() const { return *Guests().at(0); }

    std::shared_ptr<OfferRecorder> screens = std::make_shared<OfferRecorder>();
    Ref<GamePlayController> level;
};

TEST_F(LevelDecisionTest, AWinWaitsForThePauseAndPaysOnce) {
    Start(MissionType::Coin, 30);
    level->OnGuestPay(15, AGuest(), 30);
    Drive("expect lives 4\ntap btnPause\nwait 1");
    // Reported twice during the pause: the level must neither end before play continues nor pay a
    // second time.
    level->GuestMoveOutAll();
    level->GuestMoveOutAll();
    Drive("wait 5\nexpect gameState Pause\ntap btnContinues\nuntil gameState End 1");
    // Trash breaks a condition here, but the level has already ended, so the win must stand.
    level->OnThrowTrash();
    Drive(R"(until layers POPUP_WIN 3
             wait 5
             expect layers !LOSE
             expect coins 230
             expect lives 5
             expect passed 1
             tap nextButton
             until gameState Default 2)");
}

TEST_F(LevelDecisionTest, TheClockDecidesWithGuestsStillToComeAndALossPaysHalf) {
    Start(MissionType::CheckInRightKey, 1);
    level->OnGuestReceiveKey(AGuest(), true);  // Right keys do not count yet.
    level->OnGuestPay(25, AGuest(), 0);
    // Guests are still to come, so it must be the clock that ends the level. Half of the 25
    // earned, rounded down, then makes 112 out of 100 coins.
    ASSERT_FALSE(level->guestFactory->IsOutOfGuestSpawn());
    RunOutTheClock();
    Drive("expect layers LOSE_FADE\nuntil layers LOSE 6\nexpect coins 112\nexpect passed 0");
    EXPECT_TRUE(screens->offers.empty());
}

TEST_F(LevelDecisionTest, NegativeEarningsPayNothing) {
    Start(MissionType::CheckIn, 1);
    level->OnGuestPay(-40, AGuest(), 0);
    level->OnThrowTrash();
    Drive("until layers LOSE 3\nexpect coins 100");

    // The fixture in Start sets the coins back to 100. A win that took in the -40 would end at 160
    // instead of 200.
    Start(MissionType::CheckIn, 1);
    level->OnGuestPay(-40, AGuest(), 0);
    level->OnGuestReceiveKey(AGuest(), false);
    RunOutTheClock();
    Drive("until layers POPUP_WIN 3\nexpect coins 200");
}

TEST_F(LevelDecisionTest, TwoBrokenConditionsAreForgivenButNotTheThird) {
    StartWithOffers();
    level->OnMissingKey();  // Not a condition of this level.
    Drive("expect gameState Play");
    for (int failure = 0; failure < 2; ++failure) {
        // Two conditions break in a row, but only the first brings an offer: two rounds leave two
        // offers, both for trash.
        level->OnThrowTrash();
        level->OnMissingOrder();
        Drive("expect gameState Pause\nuntil gameState Play 3");
    }
    level->OnMissingOrder();
    Drive("until layers LOSE 3");
    ASSERT_EQ(screens->offers.size(), 2);
    EXPECT_EQ(screens->offers[1].type, MissionFailType::throwTrash);
    EXPECT_TRUE(SecondChances(level->Level().id).IsAllowed(true)) << "the next attempt counts from 0";
}

TEST_F(LevelDecisionTest, TheMissionIsContinuedOnceEvenIfItEndedUnderANotice) {
    StartWithOffers();
    level->OnThrowTrash();
    // The guests are sent away while the notice about the trash is still up, so the mission ends
    // beneath it and brings the second offer.
    level->guestFactory->DeSpawnAll(2, false);
    Drive("until gameState End 3\nuntil gameState Play 3\nwait 2");
    // With 2 seconds waited, 58 left means that play went on with 60 on the clock.
    EXPECT_NEAR(level->SecondsLeft(), 58, 0.1f);
    EXPECT_GE(Guests().size(), 3);
    RunOutTheClock();
    Drive("until layers LOSE 6");
    EXPECT_EQ(screens->offers.size(), 2);
}

TEST_F(LevelDecisionTest, AnAttemptThatTheGameDidNotLiveToDecideTakesNoRescueFromTheNext) {
    // What a game that died during the first level leaves: its mission missed, and two conditions forgiven.
    Drive("remote SECOND_CHACNE_LEVEL 1\nfixture coins=100");
    for (const bool isSubmission : {false, true, true}) SecondChances(1).CountFailure(isSubmission);
    // A plain wait stands in for the fixture, so that no fixture runs between the failures counted
    // above and the level.
    Start(MissionType::Coin, 1000, "wait 0.1");
    level->OnThrowTrash();
    Drive("until gameState Play 3");
    RunOutTheClock();
    Drive("until gameState Play 5");
    ASSERT_EQ(screens->offers.size(), 2);
    EXPECT_EQ(screens->offers[1].type, MissionFailType::coin);
}

TEST_F(LevelDecisionTest, TheFirstHotelOffersNoSecondChanceBeforeItsFourteenthLevelOrTheRemoteOne) {
    const struct {
        const char* remote;
        int hotel, passed;
        bool allowed;
    } cases[] = {
        {"", 0, 12, false},
        {"", 0, 13, true},
        {"", 1, 0, true},
        {"remote SECOND_CHACNE_LEVEL 5\n", 0, 3, false},
        {"remote SECOND_CHACNE_LEVEL 5\n", 0, 4, true},
    };
    for (const auto& [remote, hotel, passed, allowed] : cases) {
        Drive(fmt::format("{}fixture hotel={} passed={}", remote, hotel, passed));
        // The level asked about is the one after those passed: 12 passed means level 13, still
        // refused, and 13 means level 14, allowed.
        EXPECT_EQ(SecondChances(passed + 1).IsAllowed(false), allowed) << remote << hotel << " " << passed;
    }
}

TEST_F(LevelDecisionTest, TheClockShowsWholeMinutesAndSecondsDownToNought) {
    Start(MissionType::Coin, 1000);
    // After the wait about 61.45 seconds are left, which must show as 1:01 and not be rounded up
    // to 1:02.
    level->timer->timeCounter.counter = 61.5f + 0.05f;
    Drive("wait 0.1\nexpect texts 1:01");
    level->timer->timeCounter.counter = 0.01f;
    Drive("wait 0.1\nexpect texts 0:00");
}

TEST_F(LevelDecisionTest, OnlyAWholeRemoteOfferReplacesTheBuiltInOne) {
    Drive("fixture");
    const SecondChanceDescription builtIn{
        {{MissionFailType::coin, "chance_mission_title", 20, "chance_mission_content"}}};
    // The price tells which offer was used: 7 is the remote one, 20 the built-in one. Another
    // type, an empty title or a missing amount each leads back to 20.
    const auto price = [&](SecondChanceFromJson remote) {
        return SecondChances::Offer(MissionFailType::coin, {std::move(remote)}, builtIn).amountDiamond;
    };
    EXPECT_EQ(price({"coin", "More?", 7, "Go on"}), 7);
    EXPECT_EQ(price({"like", "More?", 7, "Go on"}), 20);
    EXPECT_EQ(price({"coin", "", 7, "Go on"}), 20);
    EXPECT_EQ(price({.type = "coin", .title = "More?", .content = "Go on"}), 20);
}

}  // namespace

}  // namespace velmora
