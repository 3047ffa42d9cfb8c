#include "app/DayChangeHandlers.h"

#include "lobby/LobbyGreeting.h"
#include "lobby/daily/UI_DailyGift.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "lobby/videos/UI_WatchVideoLobby.h"
#include "lobby/videos/UI_WatchVideoLobbyStreak.h"
#include "screens/results/LoseSuggestionUpgrade.h"
#include "screens/results/PopupSecondChance.h"
#include "screens/results/PopupWin.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"
#include "shell/clock/TimeManager.h"
#include "ui/layers/PopUpWarningDataLostManager.h"

namespace velmora {

void AddDayChangeHandlers() {
    const auto add = [](void (*handler)(int day)) { TimeManager::DayChangeHandlers().Add(nullptr, handler); };

    // The order is fixed: daily gift, sale packs, refill videos, data-loss warning, lobby videos, double coins,
    // greeting, upgrade suggestion, second chance, video streak, weekend sale.
    add(UI_DailyGift::SetDayAfterLastTimePlay);
    add(PopUpSaleManager::DayAfterLastTimePlay);
    add(UI_OutOfLive::DayAfterLastTimeGoRefill);
    add(PopUpWarningDataLostManager::CountDayPass);
    add(UI_WatchVideoLobby::ResetAmountWatchVideoLobby);
    add(PopupWin::OnNextDayCome);
    add(LobbyGreeting::OnDayCome);
    add(LoseSuggestionUpgrade::OnDayChange);
    add(PopupSecondChance::OnDayChange);
    add(UI_WatchVideoLobbyStreak::OnDayChange);
    add(UI_WeekendSale::OnDayChange);
}

}  // namespace velmora
