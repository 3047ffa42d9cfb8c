/*
 * Runs two sale popups. UI_PopUpSale takes its pack from the shared dataToShow() slot, which has
 * to be filled before the layer opens: ShowLayer resets the state, SetDataToShow fills the
 * widgets, and for a count-down UpdateEachSecond redraws the time and locks the buy button at the
 * end. A completed purchase looks the layer up again, shows the rewards and closes it.
 * UI_WeekendSale fills its cards and leads to the shop, with a saved flag that holds back repeat
 * showings.
 */
#include "screens/sales/UI_PopUpSale.h"

#include "data/UserDataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/WeekendSalePack.h"
#include "screens/shop/ShopData.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/store/InAppPurchaseController.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "shell/utilities/StringHelper.h"
#include "ui/ShopDoor.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

// Returns a reference to the stored pointer, so a caller chooses the pack by assigning to the
// result. It is null until then, which is why the methods here test it first.
const ShopBankDataSpecialPack*& UI_PopUpSale::dataToShow() {
    struct Shown {
        const ShopBankDataSpecialPack* pack = nullptr;
    };
    return AppState<Shown>().pack;
}

void UI_PopUpSale::StartLayer() {
    AbsUICanvas::StartLayer();
    btnYes->onClick.Add(this, &UI_PopUpSale::OnClickYesPopUp);
    btnNo->onClick.Add(this, &UI_PopUpSale::OnClickClosePopUp);
    btnClosePopUp->onClick.Add(this, &UI_PopUpSale::OnClickClosePopUp);
    btnBuy->onClick.Add(this, &UI_PopUpSale::OnClickBuyPack);
    AnalyticHelper::LogEvent("click_popup_sale");
}

void UI_PopUpSale::ShowLayer() {
    AbsUICanvas::ShowLayer();
    isBuying = false;
    // Has to come before SetDataToShow, whose first UpdateEachSecond may disable the button again
    // for an expired pack.
    btnBuy->SetInteractable(true);
    objPopup->SetActive(false);
    SetDataToShow();
}

void UI_PopUpSale::SetDataToShow() {
    const ShopBankDataSpecialPack* pack = dataToShow();
    if (!pack) return;
    const bool isCountDown = pack->popUpType == SpecialPopUpType::COUNT_DOWN;
    objCountdown->SetActive(isCountDown);
    objBuyItNow->SetActive(isCountDown);
    if (isCountDown) {
        // The end time must be set before the update, which subtracts the current time from it.
        // Updating at once fills the label without waiting for the next second.
        estimateTime = PopUpSaleManager::GetDateTimeEstimate(pack->id);
        UpdateEachSecond();
    }
    txtPackName->SetLanguageId(pack->packName);
    txtLabel->SetLanguageId(pack->labelText);
    txtSale->SetText(Localized("sale_off", pack->saleOffValue));
    const InAppPurchaseController* store = InAppPurchaseController::Find();
    // With no controller or no known price the label is blanked, so a price from an earlier pack
    // does not stay behind.
    txtPrice->SetText(store ? store->GetPrice(pack->ProductId()).value_or("") : "");
    txtOriginalPrice->SetText(store ? store->GetPrice(pack->OriginalProductId()).value_or("") : "");
    imgPicture->sprite = pack->picture;
    objModelGirl->SetActive(pack->isShowModelGirl);
    objModelBoy->SetActive(!pack->isShowModelGirl);
    ShowRewards(listRewardObject, pack->listRewards, *resource);
    if (_uiLayoutUpdate) _uiLayoutUpdate->RefreshLayout(0);
}

void UI_PopUpSale::UpdateEachSecond() {
    AbsUICanvas::UpdateEachSecond();
    const ShopBankDataSpecialPack* pack = dataToShow();
    if (!pack || pack->popUpType != SpecialPopUpType::COUNT_DOWN) return;
    const TimeSpan left = estimateTime - TimeManager::GetNow();
    // Over, whether the lobby has noticed yet or not: the pack is no longer sold, and a countdown that ran out stops
    // at 0s.
    if (left.TotalSeconds() <= 0 || (PopUpSaleManager::IsThisPackDone(pack->id) && !pack->isAllowBuyManyTime)) {
        // A bought pack keeps the time last drawn; others drop to 0s. The button is locked in both
        // cases.
        if (!PopUpSaleManager::IsThisPackBought(pack->id)) txtCountdown->SetText(fmt::format("{}s", 0));
        btnBuy->SetInteractable(false);
        return;
    }
    // Minutes are the whole span and seconds only the remainder: 2 h 5 min 30 s gives 125 and 30,
    // while 45 s gives 0 minutes and is drawn as "45s".
    const int minutes = static_cast<int>(left.TotalMinutes());
    const int seconds = std::max(0, left.Seconds());
    txtCountdown->SetText(minutes <= 0 ? fmt::format("{}s", seconds)
                                       : StringHelper::ConverMinuteToTimeShowAtCounter(minutes, seconds));
}

// For a once pack that has not been bought, closing only opens the question and the layer stays.
// OnClickYesPopUp and OnClickBuyPackDone call the base Close directly, since this override would
// ask again or for the first time.
void UI_PopUpSale::Close() {
    const ShopBankDataSpecialPack* pack = dataToShow();
    if (pack && pack->popUpType == SpecialPopUpType::ONCE_IN_LIFETIME && !isBuying) {
        objPopup->SetActive(true);
        return;
    }
    AbsUICanvas::Close();
}

bool UI_PopUpSale::IsAskingToLeave() const {
    return objPopup->IsActiveSelf();
}

void UI_PopUpSale::OnClickYesPopUp() {
    objPopup->SetActive(false);
    AbsUICanvas::Close();
}

// Dismisses only the question; the sale popup itself stays open.
void UI_PopUpSale::OnClickClosePopUp() {
    objPopup->SetActive(false);
}

void UI_PopUpSale::HideLayer() {
    AbsUICanvas::HideLayer();
    objPopup->SetActive(false);
}

void UI_PopUpSale::OnClickBuyPack() {
    const ShopBankDataSpecialPack* pack = dataToShow();
    InAppPurchaseController* store = InAppPurchaseController::Find();
    if (!pack || !store || isBuying) return;
    // The store grants the pack of the product paid for; this only closes the popup that showed it.
    store->BuyProductID(pack->ProductId(), [pack](const std::string&) {
        // The layer is looked up when the purchase completes instead of being captured, so a layer
        // that is gone by then is skipped.
        const auto layers = UICanvasController::Instance();
        if (UI_PopUpSale* layer = layers ? layers->GetLayer<UI_PopUpSale>() : nullptr) layer->OnClickBuyPackDone(*pack);
    });
}

void UI_PopUpSale::OnClickBuyPackDone(const ShopBankDataSpecialPack& pack) {
    // Compared by address: if the slot has moved on to another pack meanwhile, that pack's popup
    // must not be closed for this purchase.
    if (dataToShow() != &pack) return;
    // Until the next ShowLayer clears it, this makes OnClickBuyPack return early and Close skip
    // the question.
    isBuying = true;
    UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE)->SetData(pack.listRewards);
    AbsUICanvas::Close();
}

bool UI_WeekendSale::IsAllowShowPopUp() {
    return !PlayerPrefsX::GetBool(KEY_SHOWED, false);
}

// A day of 0 or less keeps the flag, so the popup stays held back; 1 or more clears it.
void UI_WeekendSale::OnDayChange(int day) {
    if (day > 0) PlayerPrefsX::SetBool(KEY_SHOWED, false);
}

void UI_WeekendSale::StartLayer() {
    AbsUICanvas::StartLayer();
    btnGoToShop->onClick.Add(this, &UI_WeekendSale::OnClickGoToShop);
    // From here IsAllowShowPopUp answers false until OnDayChange clears the flag.
    PlayerPrefsX::SetBool(KEY_SHOWED, true);
}

void UI_WeekendSale::ShowLayer() {
    AbsUICanvas::ShowLayer();
    const Asset<ShopResource> shop = Asset<ShopResource>::Load(ShopPacks::kResource);
    for (const auto& card : listPacks) card->Show(*shop);
}

void UI_WeekendSale::OnClickGoToShop() {
    // While the store is not ready, the door is still opened and the store is started, but this
    // popup stays open and no click is logged.
    if (!ShopDoor::IsStoreReady()) {
        ShopDoor::Open();
        PopUpSaleManager::RefreshInApp();
        return;
    }
    ShopDoor::Open();
    // Logged only in region 0, location 0, up to and including level 9.
    if (UserDataManager::GetCurrentRegion() == 0 && UserDataManager::GetCurrentLocation() == 0 &&
        UserDataManager::GetCurrentLevel() <= 9) {
        AnalyticHelper::LogEvent("click_go_shop");
    }
    Close();
}

}  // namespace velmora
