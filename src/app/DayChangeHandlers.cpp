#include "app/DayChangeHandlers.h"

#include "lobby/LobbyGreeting.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "screens/results/LoseSuggestionUpgrade.h"
#include "screens/results/PopupSecondChance.h"
#include "screens/results/PopupWin.h"
#include "shell/clock/TimeManager.h"
#include "ui/layers/PopUpWarningDataLostManager.h"

namespace velmora {

void AddDayChangeHandlers() {
    const auto add = [](void (*handler)(int day)) { TimeManager::DayChangeHandlers().Add(nullptr, handler); };

    // The order is fixed: daily gift, sale packs, refill videos, data-loss warning, lobby videos, double coins,
    // greeting, upgrade suggestion, second chance, video streak, weekend sale.
    add(UI_OutOfLive::DayAfterLastTimeGoRefill);
    add(PopUpWarningDataLostManager::CountDayPass);
    add(PopupWin::OnNextDayCome);
    add(LobbyGreeting::OnDayCome);
    add(LoseSuggestionUpgrade::OnDayChange);
    add(PopupSecondChance::OnDayChange);
}

}  // namespace velmora
