#include "screens/results/LoseSuggestionHelpingHandSale.h"

#include "data/tables/RewardSprite.h"
#include "screens/results/SaleLink.h"
#include "screens/results/UI_LoseSuggest.h"
#include "shell/language/LocalizeText.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

void LoseSuggestionHelpingHandSale::Init(UI_LoseSuggest& loseSuggest) {
    LoseSuggestionBaseElement::Init(loseSuggest);
    btnBuyPromotion->onClick.Add(this, &LoseSuggestionHelpingHandSale::OnClickButPromotion);
}

void LoseSuggestionHelpingHandSale::Refresh() {
    objPanelReward->SetActive(false);
    btnBuyPromotion->Object().SetActive(false);
}

bool LoseSuggestionHelpingHandSale::IsAllowShow() {
    return SaleLink::AllowedPack(dataRewardHelpingHandSale).has_value();
}

void LoseSuggestionHelpingHandSale::ShowSuggestion() {
    const std::optional<SalePackOffer> pack = SaleLink::AllowedPack(dataRewardHelpingHandSale);
    if (!pack) return;
    objPanelReward->SetActive(true);
    objButtonUpgrade->SetActive(false);
    btnBuyPromotion->Object().SetActive(true);
    txtChatBox->SetLanguageId(mascotTalk);
    for (size_t cell = 0; cell < listRewardElement.size(); ++cell) {
        UI_RewardObject& reward = *listRewardElement[cell];
        const bool has = cell < pack->rewards.size();
        reward.Object().SetActive(has);
        if (!has) continue;
        const RewardElement& element = pack->rewards[cell];
        reward.Init(element.rewardType);
        reward.SetValue(_resource->GetSpriteByType(element.rewardType), fmt::format("x{}", element.amount));
    }
    SaleLink::ShowPack(pack->id);
}

void LoseSuggestionHelpingHandSale::OnClickButPromotion() {
    SaleLink::OpenPack(dataRewardHelpingHandSale, WhileAlive(this, [this](bool bought) {
                           if (!bought) return;
                           if (_loseSuggest) _loseSuggest->SetStatePanel(false);
                           btnBuyPromotion->Object().SetActive(false);
                       }));
}

}  // namespace velmora
