/*
 * Keeps the list of functions to run on a day change and hands it to the day clock. The list is
 * separate from the registration, so the order can be read without adding anything.
 */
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

std::span<const DayChangeHandler> DayChangeHandlerOrder() {
    // The order is fixed: daily gift, sale packs, refill videos, data-loss warning, lobby videos, double coins,
    // greeting, upgrade suggestion, second chance, video streak, weekend sale.
    static constexpr DayChangeHandler order[] = {
        UI_DailyGift::SetDayAfterLastTimePlay,
        PopUpSaleManager::DayAfterLastTimePlay,
        UI_OutOfLive::DayAfterLastTimeGoRefill,
        PopUpWarningDataLostManager::CountDayPass,
        UI_WatchVideoLobby::ResetAmountWatchVideoLobby,
        PopupWin::OnNextDayCome,
        LobbyGreeting::OnDayCome,
        LoseSuggestionUpgrade::OnDayChange,
        PopupSecondChance::OnDayChange,
        UI_WatchVideoLobbyStreak::OnDayChange,
        UI_WeekendSale::OnDayChange,
    };
    // The span only points at the array. Being static, the array outlives this call; a plain local
    // one would leave the caller with a dangling span.
    return order;
}

void AddDayChangeHandlers() {
    for (const DayChangeHandler handler : DayChangeHandlerOrder()) {
        // Handlers are added one by one from the front, so the clock receives them in the order of
        // the list.
        TimeManager::DayChangeHandlers().Add(nullptr, handler);
    }
}

}  // namespace velmora
