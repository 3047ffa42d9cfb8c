/*
 * Drives the shop's tiles, from the plain diamond pack to the bundle and the count-down sale tile.
 * Init must come first: it stores the buy action and the resting scale, and puts a loading text
 * where SetPrice later writes the price. Each richer tile runs the Init and SetData of the simpler
 * one before adding its own parts. Extra rewards become child objects of slots, so a tile that is
 * filled again has to be emptied in between.
 */
#include "screens/shop/ShopElement.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/shop/UI_Shop.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {
namespace {

constexpr float kDiamondTellSeconds = 4;

}  // namespace

void SaleElement::SetSaleEnableState(bool isEnable) {
    lineObj->SetActive(isEnable);
    objSaleAmount->SetActive(isEnable);
    objSaleTag->SetActive(isEnable);
}

void SaleElement::SetValueAmount(std::string_view value) {
    salePrice->SetText(value);
}

void ShopElement::Init(UI_Shop* shop, Action action) {
    controller = shop;
    actionOnClick = std::move(action);
    // DoScaleUp returns to this scale, so Init has to run while the tile stands at its normal
    // size, not in the middle of a tween.
    originalScale = Object().Scale();
    txtPrice->SetText(Localized("shop_price_loading"));
    // Clearing this tile's own handler first keeps a repeated Init from buying twice on one tap.
    btnOnClickBuy->onClick.RemoveAll(this);
    btnOnClickBuy->onClick.Add(this, &ShopElement::OnClickBuy);
}

void ShopElement::OnClickBuy() {
    if (actionOnClick) actionOnClick();
}

// The label goes unused here, as a plain tile has no ribbon; ShopElementBig overrides this to show
// it.
void ShopElement::SetData(Sprite icon, std::string_view packName, std::string_view value, std::string_view) {
    imgPack->sprite = std::move(icon);
    if (txtPackName) txtPackName->SetLanguageId(std::string(packName));
    txtValue->SetText(value);
}

void ShopElement::SetPrice(std::string_view price) {
    txtPrice->SetText(price);
}

void ShopElement::SetEnableSale(bool isEnable) {
    if (saleElement) saleElement->SetSaleEnableState(isEnable);
}

void ShopElement::SetPriceSale(std::string_view value) {
    if (saleElement) saleElement->SetValueAmount(value);
}

// Shrinks the tile to nothing but leaves it active, so isActiving still answers true afterwards.
void ShopElement::DoScaleDown(float time) {
    ScaleTo(Object(), 0.f, time).SetEase(Ease::InQuad).IgnoreTimeScale();
}

void ShopElement::DoScaleUp(float time) {
    // Starting from zero lets a tile that was hidden, and so never shrunk, grow in the same way as
    // the others.
    Object().SetScale(0.f);
    ScaleTo(Object(), originalScale, time).SetEase(Ease::InQuad).IgnoreTimeScale();
}

void ShopElement::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

bool ShopElement::isActiving() const {
    return Object().IsActive();
}

void ShopElementBig::Init(UI_Shop* shop, Action action) {
    ShopElement::Init(shop, std::move(action));
    if (!btnDiamondDescription) return;
    btnDiamondDescription->onClick.RemoveAll(this);
    btnDiamondDescription->onClick.Add(this, [this] {
        UI_Description::Instance()->ShowContent(RewardType::DIAMOND, BubblePoint(btnDiamondDescription->Object()),
                                                kDiamondTellSeconds, true);
    });
}

void ShopElementBig::SetData(Sprite icon, std::string_view packName, std::string_view value, std::string_view label) {
    ShopElement::SetData(std::move(icon), packName, value, label);
    objLabel->SetActive(!label.empty());
    if (!label.empty()) txtLabel->SetLanguageId(label);
}

void ShopElementBig::ShowDataReward(int index, Sprite avatar, std::string_view amount, RewardType type) {
    // Slots count from 0 while rewards count from 1, the first being the headline: reward 1 goes
    // to slot 0. A pack with more extras than the tile has slots throws here.
    SceneObject& slot = *listPositionExtraReward.at(static_cast<size_t>(index));
    slot.SetActive(true);
    // Adds a cell without looking for an older one, so filling a slot twice stacks two cells in
    // it.
    UI_RewardObject& reward = objReward.Instantiate<UI_RewardObject>(&slot);
    reward.Init(type);
    reward.SetValue(std::move(avatar), amount);
}

void ShopElementSpecial::Init(UI_Shop* shop, Action action) {
    ShopElementBig::Init(shop, std::move(action));
    txtCountdown->SetText("");
}

void ShopElementSpecial::SetValueIcon(Sprite icon) {
    imgValueIcon->sprite = std::move(icon);
}

void ShopElementSpecial::SetTextSaleOff(std::string_view text) {
    txtSaleOff->SetText(text);
}

void ShopElementSpecial::SetCountDown(std::string_view text) {
    txtCountdown->SetText(text);
}

void ShopElementSpecial::SetInteractiveButton(bool isInteractive) {
    btnOnClickBuy->SetInteractable(isInteractive);
}

void ShopElementSpecial::DeleteOldReward() {
    for (const Ref<SceneObject>& slot : ExtraSlots()) {
        // Goes from the last child to the first, so that removing one cannot shift those still to
        // be visited.
        for (size_t i = slot->ChildCount(); i-- > 0;) slot->Child(i).Destroy();
        slot->SetActive(false);
    }
}

}  // namespace velmora
