/*
 * Opens the next hotel once the current one has enough levels, and announces it in a popup.
 * CheckUnlockNewHotel notes the due hotel in app state and queues the popup, which reads it back
 * through idHotel and indexHotel. StartLayer must run before EnableLayer, as it finds the rewards
 * that Unlock pays. By the time the button is tapped the rewards are normally paid; it shows the
 * diamonds flying and loads the hotel.
 */
#include "lobby/hotels/UI_NewHotelUnlock.h"

#include <fmt/format.h>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/SaveStore.h"
#include "shell/language/LocalizeText.h"
#include "shell/loading/Loading.h"
#include "ui/layers/UICanvasController.h"
#include "ui/wallet/GlobalCurrency.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {
namespace {

constexpr float kLeaveAfter = 1.5f;

// Kept outside the popup, because the due hotel is noted before the popup is shown.
struct Due {
    int idHotel = 0;
    int indexHotel = 0;
};

}  // namespace

int& UI_NewHotelUnlock::idHotel() {
    return AppState<Due>().idHotel;
}

int& UI_NewHotelUnlock::indexHotel() {
    return AppState<Due>().indexHotel;
}

void UI_NewHotelUnlock::CheckUnlockNewHotel(const MyHotelRegionData& region) {
    const int current = UserDataManager::GetCurrentLocation();
    const int next = current + 1;
    if (next >= region.GetLenghtHotel()) return;
    // Reaching the number is enough: with 10 to pass, level 9 stops here and level 10 goes on.
    if (UserDataManager::GetCurrentLevel() < region.GetMyHotelDatByIndex(current).amountLevelToPass) return;
    const int id = region.GetMyHotelDatByIndex(next).id;
    // Playing an earlier hotel again must not offer one that is already open.
    if (UserDataManager::IsHotelUnlock(id)) return;
    idHotel() = id;
    indexHotel() = next;
    UICanvasController::Instance()->ShowLayerToQueueCache(UICanvasKey::UNLOCK_NEW_HOTEL_POPUP);
}

void UI_NewHotelUnlock::StartLayer() {
    AbsUICanvas::StartLayer();
    // Has to be read before Unlock moves the location: from position 0 this asks for id 1,
    // afterwards it would ask for id 2.
    currentHotel =
        GameDataManager::Instance()->GetMyHotelDataByIdAtCurrentRegion(UserDataManager::GetCurrentLocation() + 1);
    if (currentHotel) {
        for (const RewardElement& reward : currentHotel->listReward) {
            UI_RewardObject& view = itemRewardPrefabs.Instantiate<UI_RewardObject>(transfParent.Get());
            view.Init(reward.rewardType);
            view.SetValue(resource->GetSpriteByType(reward.rewardType), fmt::format("{}", reward.amount));
        }
        txtContent->SetLanguageId(currentHotel->contentDescription);
        txtHotelName->SetLanguageId(currentHotel->hotelName);
    }
    const auto next = static_cast<size_t>(indexHotel());
    if (imgHotel && next < hotelPictures->listSpriteHotelHighLight.size()) {
        imgHotel->sprite = hotelPictures->listSpriteHotelHighLight[next];
    }
    objBlock->SetActive(false);
    btnLetsGo->onClick.Add(this, &UI_NewHotelUnlock::OnClickLetsGo);
    isReceivedReward = false;
}

void UI_NewHotelUnlock::EnableLayer() {
    AbsUICanvas::EnableLayer();
    Unlock();
}

// The next hotel opens, becomes the current one and the rewards are paid, all in one store: a quit with the popup
// open then finds all of it done, and nothing is offered or paid again.
void UI_NewHotelUnlock::Unlock() {
    // Both EnableLayer and LetsGo come here; the flag keeps the rewards from being paid twice.
    if (isReceivedReward || !currentHotel) return;
    AppService<SaveStore>().Transact([&] {
        UserDataManager::UnlockHotel(idHotel());
        UserDataManager::SetCurrentLocation(UserDataManager::GetCurrentRegion(), indexHotel());
        UserDataManager::SetCurrentLevel(UserDataManager::GetCurrentLevelOfHotel(indexHotel() + 1));
        UserDataManager::LocalSave();
        for (const RewardElement& reward : currentHotel->listReward) {
            UserDataManager::UpdateUserAsset(reward.rewardType, reward.amount, SourceCurrency::WIN_GAME);
        }
    });
    isReceivedReward = true;
}

void UI_NewHotelUnlock::OnClickLetsGo() {
    StartTask(LetsGo());
}

Task UI_NewHotelUnlock::LetsGo() {
    objBlock->SetActive(true);
    allowDestroy = true;
    Unlock();
    if (currentHotel && GlobalCurrency::Instance()) {
        for (const RewardElement& reward : currentHotel->listReward) {
            // Other rewards are paid without a flight.
            if (reward.rewardType != RewardType::DIAMOND) continue;
            GlobalCurrency::Instance()->ShowCurrency(GlobalCurrency::CurrencyType::DIAMOND,
                                                     btnLetsGo->Object().WorldPosition(), trasnfGem->WorldPosition());
        }
    }
    co_await Seconds(kLeaveAfter);
    objBlock->SetActive(false);
    // The location is the new hotel's by now, because Unlock moved it; without hotel data it is
    // still the old one.
    Loading::Instance()->LoadHotel(UserDataManager::GetCurrentRegion(), UserDataManager::GetCurrentLocation());
    Close();
}

}  // namespace velmora
