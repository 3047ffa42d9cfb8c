#include "data/lives/LivesManager.h"
#include "game_support/GameTest.h"
#include "lobby/LobbyGreeting.h"
#include "lobby/UI_Lobby.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "screens/results/LobbyHandOff.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

class LobbyTest : public GameTest {
public:
    void Restart(int minutes) {
        Drive(fmt::format("restart {}", minutes));
        Drive("until targets objButtonStart\n tap objButtonStart\n until loading false 20");
    }

    static bool IsGreeting() {
        const auto bubbles = UI_Description::Instance();
        return bubbles && !bubbles->IsAvailableContentIndex(UI_Description::IndexTalkStaff::Supervisor);
    }

    static int Greeted() { return PlayerPrefs::GetInt(LobbyGreeting::KEY_SHOWED_GREETING_USER, -1); }
};

TEST_F(LobbyTest, GreetsOnceOnALaterDayWhenTheLastPopupHasClosed) {
    Drive("fixture passed=7 tiers=max\n wait 3");
    EXPECT_EQ(Greeted(), -1);
    EXPECT_FALSE(IsGreeting()) << "a new player is not greeted on the first day";

    Restart(1440);
    EXPECT_EQ(Greeted(), 0);
    Drive("until layers DAILY 5\n wait 1");
    EXPECT_FALSE(IsGreeting()) << "not while the day's gift is open";
    Drive("tap btnClaim\n until layers !DAILY 5\n wait 1");
    EXPECT_TRUE(IsGreeting());
    EXPECT_EQ(Greeted(), 1);

    // Not again on that day, however often the lobby comes back.
    Drive(
        "wait 11\n play\n tap btnPause\n wait 0.5\n tap btnQuit\n wait 1\n tap btnQuit\n until gameState Default 3\n "
        "wait 3");
    EXPECT_FALSE(IsGreeting());
    Restart(5);
    Drive("wait 3\n expect layers !DAILY");
    EXPECT_FALSE(IsGreeting());
}

// A level won up to a chest, and the game left on the win screen while an upgrade runs out: the next day's start
// offers the chest, then the day's gift, the catalogue's reminder and the delivery, greets last and leaves the
// lobby free.
TEST_F(LobbyTest, ANewDayOffersWhatIsDueInItsOrderAndGreetsLast) {
    Drive(R"(fixture passed=7 coins=2000 tiers=expected
tap btnUpgrade
until layers CATALOG 2
wait 1
tap _buttonBuy
wait 0.5
tap btnClose
wait 1
play
bot human
expect passed 8)");
    Restart(1440);
    Drive(R"(until layers POPUP_OPENREWARD 5
expect layers !DAILY
until targets chestTap 3
tap chestTap
until targets _buttonReceive 3
wait 2.5
tap _buttonReceive
until layers DAILY 5
expect layers !POPUP_DELIVERY
wait 1
tap btnClaim
until layers CATALOG 5
expect layers !POPUP_DELIVERY
wait 1
tap btnClose
until layers POPUP_DELIVERY 5)");
    EXPECT_FALSE(IsGreeting());
    Drive("wait 2.5\n tap hit\n wait 2\n tap _buttonOkay\n until layers !POPUP_DELIVERY 3\n wait 0.5");
    EXPECT_TRUE(IsGreeting());
    // The hotel shows the new tier, and the lobby comes back unlocked.
    Drive(
        "until layers !CANVAS_MAIN_MENU 3\n until layers CANVAS_MAIN_MENU 10\n until targets btnPlay 5\n expect "
        "targets !lockBG");
}

// The lobby's bars grow out of the screen as the camera goes into the hotel, and shrink back into place after the
// level: half as large again at the far end, from whatever scale the canvas has at rest.
TEST_F(LobbyTest, LeavesAndComesBackByGrowingByHalf) {
    Drive("fixture passed=1");
    const SceneObject& lobby = UI_Lobby::Instance()->Object();
    const float rest = lobby.Scale().x;
    const auto expectOnTheWay = [&] {
        EXPECT_GT(lobby.Scale().x, rest * 1.01f);
        EXPECT_LT(lobby.Scale().x, rest * 1.49f);
    };
    Drive("tap btnPlay\n wait 0.4");
    expectOnTheWay();
    Drive("wait 0.5");
    EXPECT_FLOAT_EQ(lobby.Scale().x, rest);

    Drive("play\n tap btnPause\n wait 0.5\n tap btnQuit\n wait 1\n tap btnQuit\n wait 0.4");
    expectOnTheWay();
    Drive("wait 0.5");
    EXPECT_FLOAT_EQ(lobby.Scale().x, rest);
}

TEST_F(LobbyTest, TheVideosForALifeComeBackOnTheNextDay) {
    Drive("fixture lives=0\n service ads reward");
    PlayerPrefs::SetInt(UI_OutOfLive::KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY, 3);
    Restart(1440);
    EXPECT_FALSE(PlayerPrefs::HasKey(UI_OutOfLive::KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY));
    while (LivesManager::Instance()->ConsumeLife()) {
    }
    Drive("tap btnPlay\n until layers OUT_OF_LIVE 2\n wait 0.5\n tap btnWatchDiamond\n until gameState Play 10");
    EXPECT_EQ(PlayerPrefs::GetInt(UI_OutOfLive::KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY), 1);
}

TEST_F(LobbyTest, WhatTheResultScreensLeaveRunsOnceAtTheEndOfTheNextCheck) {
    Drive("fixture passed=2");
    int runs = 0;
    LobbyHandOff::SetOnCheckPopupToShowDone([&runs] { ++runs; });
    Drive("wait 1");
    EXPECT_EQ(runs, 0);
    UI_Lobby::Instance()->CheckIfHavePopUpToShow();
    UI_Lobby::Instance()->CheckIfHavePopUpToShow();
    Drive("wait 1");
    EXPECT_EQ(runs, 1);
    Drive("play\n tap btnPause\n wait 0.5\n tap btnQuit\n wait 1\n tap btnQuit\n until gameState Default 3\n wait 1");
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velmora
