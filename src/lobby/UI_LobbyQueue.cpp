/*
 * Runs the lobby's round of offers once the chest bar has settled. CheckIfHavePopUpToShow raises
 * isCheckingChests and starts PopupQueue, which waits for the bar, the layer and the permission to
 * open chests, then hands OnChestsChecked to the chest controller as a callback. That callback
 * clears the flag, queues what is due and unlocks the panel.
 */
#include "data/GameDataManager.h"
#include "engine/core/Log.h"
#include "level/TutorialLink.h"
#include "level/view/MenuScene.h"
#include "lobby/LobbyGreeting.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/daily/UI_DailyGift.h"
#include "lobby/hotels/UI_NewHotelUnlock.h"
#include "lobby/season/HotSeasonManager.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"
#include "screens/shop/UI_Shop.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

// The flag goes up before the task starts, so IsBusyBeforeUpgrades already answers true while
// PopupQueue is still waiting.
void UI_Lobby::CheckIfHavePopUpToShow() {
    isCheckingChests = true;
    StartTask(PopupQueue());
}

bool UI_Lobby::IsBusyBeforeUpgrades() const {
    return isCheckingChests || !chapterChestController->isUpdated;
}

// A chest that the bar has reached comes first; the rest is offered once its reward has been collected.
Task UI_Lobby::PopupQueue() {
    co_await Until([this] { return chapterChestController->isUpdated && IsLayerOpenDone(); });
    TutorialLink::RequestTut(TutPositionShow::LOBBY);
    if (hotSeasonManager) hotSeasonManager->RequestHotSeason();
    MenuScene::Instance()->isActive = true;
    // The permission is polled, not read once: while it is withheld the whole round waits, the
    // daily gift and the sales included.
    co_await Until([] { return ChapterChestController::isAllowOpenBox(); });
    Log::Debug("is allow open box done : {}", ChapterChestController::isAllowOpenBox());
    chapterChestController->CheckCanOpenBox(WhileAlive(this, [this] { OnChestsChecked(); }));
}

void UI_Lobby::CheckIfUnlockNewHotel() {
    UI_NewHotelUnlock::CheckUnlockNewHotel(GameDataManager::Instance()->GetCurrentRegionData());
}

// What is due, in this order; the layers queued here open one after another.
void UI_Lobby::OnChestsChecked() {
    isCheckingChests = false;
    if (!UI_DailyGift::IsReceivedGiftToday()) UICanvasController::Instance()->ShowLayerToQueueCache(UICanvasKey::DAILY);
    if (_popUpSaleManager) _popUpSaleManager->RefreshPack();
    CheckIfUnlockNewHotel();
    PopupCatalog::CheckShowCatalogAtLobby();
    if (const auto upgrades = GlobalFunction::Instance()) upgrades->CheckShowDeliveryPopup();
    if (LobbyGreeting::IsAllowShowGreeting()) LobbyGreeting();
    if (UI_Shop::IsHaveWeekendSale() && UI_WeekendSale::IsAllowShowPopUp()) {
        UICanvasController::Instance()->ShowLayerToQueueCache(UICanvasKey::WEEKEND_SALE);
    }
    CallOnce(OnCheckPopupToShowDone());
    // CheckCanOpenBox locks the panel even when no chest is ready; without this call such a round
    // would leave it locked.
    SetLockPanel(false);
}

}  // namespace velmora
