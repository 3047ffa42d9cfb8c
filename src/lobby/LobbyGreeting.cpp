/*
 * Shows the supervisor's greeting once the popup queue has closed, and remembers it in a stored
 * flag: 0 means due, 1 means shown. A new day sets it to 0. ShowGreeting does not read the flag,
 * so IsAllowShowGreeting has to be asked before an object is made.
 */
#include "lobby/LobbyGreeting.h"

#include "data/DataConfig.h"
#include "level/staff/Supervisor.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr float kGreetingSeconds = 10;

}  // namespace

LobbyGreeting::LobbyGreeting() {
    // The handler is a static function, so it stays valid after this object is gone.
    UICanvasController::Instance()->onLastLayerOfQueueClose = &LobbyGreeting::ShowGreeting;
}

// A player who has never been told anything has been greeted already: the first day goes by without it.
bool LobbyGreeting::IsAllowShowGreeting() {
    return PlayerPrefs::GetInt(KEY_SHOWED_GREETING_USER, 1) == 0;
}

void LobbyGreeting::OnDayCome(int day) {
    // Day 0 leaves the flag alone; from day 1 on the greeting is due again.
    if (day > 0) PlayerPrefs::SetInt(KEY_SHOWED_GREETING_USER, 0);
}

void LobbyGreeting::ShowGreeting() {
    // Written first, so the greeting counts as shown even when there is no supervisor to speak it.
    PlayerPrefs::SetInt(KEY_SHOWED_GREETING_USER, 1);
    const auto supervisor = Supervisor::Instance();
    if (!supervisor) return;
    UI_Description::Instance()->ShowContent(UI_Description::ContentDefault::DESCRIPTION_GREETING, supervisor->Object(),
                                            DataConfig::POSITION_TALK, kGreetingSeconds, false,
                                            UI_Description::IndexTalkStaff::Supervisor, -1);
}

}  // namespace velmora
