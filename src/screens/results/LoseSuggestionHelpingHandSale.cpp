/*
 * Suggests a sale pack on the lose screen and opens the sale popup for it. The pack is looked up
 * by id each time it is needed, and each method copes with finding none. `ShowSuggestion` swaps
 * the upgrade button and heading for the offer, and `Refresh` hides the offer again.
 */
#include "screens/results/LoseSuggestionHelpingHandSale.h"

#include "data/tables/RewardSprite.h"
#include "screens/results/UI_LoseSuggest.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

void LoseSuggestionHelpingHandSale::Init(UI_LoseSuggest& loseSuggest) {
    LoseSuggestionBaseElement::Init(loseSuggest);
    btnBuyPromotion->onClick.Add(this, &LoseSuggestionHelpingHandSale::OnClickButPromotion);
}

void LoseSuggestionHelpingHandSale::Refresh() {
    objPanelReward->SetActive(false);
    btnBuyPromotion->Object().SetActive(false);
    if (objChatTitle) objChatTitle->SetActive(true);
}

bool LoseSuggestionHelpingHandSale::IsAllowShow() {
    const ShopBankDataSpecialPack* pack = PopUpSaleManager::GetDataById(dataRewardHelpingHandSale);
    // The null test comes first because `IsAllowActive` is given the dereferenced pack.
    return pack && PopUpSaleManager::IsStoreReady() && PopUpSaleManager::IsAllowActive(*pack);
}

void LoseSuggestionHelpingHandSale::ShowSuggestion() {
    const ShopBankDataSpecialPack* pack = PopUpSaleManager::GetDataById(dataRewardHelpingHandSale);
    if (!pack) return;
    objPanelReward->SetActive(true);
    objButtonUpgrade->SetActive(false);
    btnBuyPromotion->Object().SetActive(true);
    if (objChatTitle) objChatTitle->SetActive(false);
    txtChatBox->SetLanguageId(mascotTalk);
    ShowRewards(listRewardElement, pack->listRewards, *_resource);
    PopUpSaleManager::ShowPack(*pack);
}

void LoseSuggestionHelpingHandSale::OnClickButPromotion() {
    const ShopBankDataSpecialPack* pack = PopUpSaleManager::GetDataById(dataRewardHelpingHandSale);
    if (!pack) return;
    // Set before the layer is shown, so that the sale popup finds its pack already chosen.
    UI_PopUpSale::dataToShow() = pack;
    const auto sale = UICanvasController::Instance()->ShowLayer<UI_PopUpSale>(UICanvasKey::POPUP_SALE);
    // The callback keeps the id, not the pointer, as it runs only later, when the sale closes.
    const int id = pack->id;
    sale->OnClosePanel = WhileAlive(this, [this, id] {
        // Closing the sale with the pack not done leaves the suggestion up for another try.
        if (!PopUpSaleManager::IsThisPackDone(id)) return;
        if (_loseSuggest) _loseSuggest->SetStatePanel(false);
        btnBuyPromotion->Object().SetActive(false);
    });
}

}  // namespace velmora
