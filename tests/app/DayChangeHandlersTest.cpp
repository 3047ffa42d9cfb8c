/*
 * Pins the sequence in which the handlers of a day change run, by comparing what
 * DayChangeHandlerOrder returns with the eleven functions written out here. The test calls no
 * handler itself, so it needs no game session and checks nothing of what a handler does.
 */
#include "app/DayChangeHandlers.h"

#include <gmock/gmock.h>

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
#include "ui/layers/PopUpWarningDataLostManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Each handler reads the day count on its own, but the lobby's offers depend on what the earlier ones have cleared.
TEST(DayChangeHandlersTest, AllElevenAreCalledInTheirFixedOrder) {
    // ElementsAre compares length and position as well as the functions, so a handler that is
    // added, dropped or moved fails here until this list is changed to match.
    EXPECT_THAT(
        DayChangeHandlerOrder(),
        ElementsAre(&UI_DailyGift::SetDayAfterLastTimePlay, &PopUpSaleManager::DayAfterLastTimePlay,
                    &UI_OutOfLive::DayAfterLastTimeGoRefill, &PopUpWarningDataLostManager::CountDayPass,
                    &UI_WatchVideoLobby::ResetAmountWatchVideoLobby, &PopupWin::OnNextDayCome,
                    &LobbyGreeting::OnDayCome, &LoseSuggestionUpgrade::OnDayChange, &PopupSecondChance::OnDayChange,
                    &UI_WatchVideoLobbyStreak::OnDayChange, &UI_WeekendSale::OnDayChange));
}

}  // namespace
}  // namespace velmora
