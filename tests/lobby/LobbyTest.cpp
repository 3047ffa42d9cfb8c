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

// An upgrade that ends while the game is closed queues its delivery, after the catalogue's reminder.
constexpr std::string_view kUpgradeRunning = R"(fixture passed=5 coins=500
tap btnUpgrade
until layers CATALOG 2
wait 1
tap _buttonBuy
wait 0.5
tap btnClose
wait 1)";

constexpr std::string_view kCloseDelivery = R"(until layers CATALOG 5
wait 1
tap btnClose
until layers POPUP_DELIVERY 3
wait 2.5
tap hit
wait 2
tap _buttonOkay
wait 1.5)";

TEST_F(LobbyTest, GreetsOnceOnALaterDayWhenTheLastPopupHasClosed) {
    Drive(kUpgradeRunning);
    EXPECT_EQ(Greeted(), -1);
    Drive("wait 3");
    EXPECT_FALSE(IsGreeting()) << "a new player is not greeted on the first day";

    Restart(1440);
    EXPECT_EQ(Greeted(), 0);
    Drive("until layers CATALOG 5");
    EXPECT_FALSE(IsGreeting()) << "not while a popup is still to come";
    Drive(kCloseDelivery);
    EXPECT_TRUE(IsGreeting());
    EXPECT_EQ(Greeted(), 1);

    // Not again on that day, however often the lobby comes back.
    Drive(
        "wait 11\n play\n tap btnPause\n wait 0.5\n tap btnQuit\n wait 1\n tap btnQuit\n until gameState Default 3\n "
        "wait 3");
    EXPECT_FALSE(IsGreeting());
    Restart(5);
    Drive("wait 3");
    EXPECT_FALSE(IsGreeting());
}

TEST_F(LobbyTest, AGreetingDueWaitsForAVisitThatQueuesSomething) {
    Drive("fixture passed=2");
    Restart(1440);
    Drive("wait 3\n expect layers CANVAS_MAIN_MENU\n expect layers !CATALOG");
    EXPECT_FALSE(IsGreeting());
    EXPECT_EQ(Greeted(), 0);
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
