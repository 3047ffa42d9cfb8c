/*
 * Draws one catalogue row and the dots that stand for its tiers. Init resets the row first and
 * then ends in one of three states: locked, at the last tier, or open with dots, where a running
 * upgrade also pulses the next dot. SetUnlock later turns a locked row into an open one by making
 * the dots that Init left out. The toggle methods handle the choice, which brightens the name and
 * slides the body sideways.
 */
#include "screens/upgrades/UpgradeItem.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "shell/language/LanguageManager.h"
#include "shell/utilities/Extended.h"

namespace velmora {
namespace {

constexpr float kDimmed = 0.7f;
constexpr float kSlide = 15;
constexpr float kSlideTime = 0.2f;
constexpr float kPulse = 1;

}  // namespace

void UpgradeDot::SetUpgraded() {
    // An endless fade may be running, so it is stopped and the alpha, wherever the fade left it,
    // is set back to 1.
    pulse.Kill();
    _upgraded->SetActive(true);
    if (auto* image = _upgraded->Get<Image>()) image->color = image->color.WithAlpha(1);
}

void UpgradeDot::SetUpgrading() {
    _upgraded->SetActive(true);
    auto* image = _upgraded->Get<Image>();
    if (!image) return;
    pulse.Kill();
    pulse = FadeTo(image, 0, kPulse).SetEase(Ease::OutQuad).SetLoops(kForever, LoopType::Yoyo);
}

void UpgradeItem::Init(const ItemData& data, bool isChoosing) {
    // Kept as a pointer and read again by later calls, so data has to outlive its use by the row.
    _data = &data;
    const ItemSprite* art = GameDataManager::Instance()->GetUpgradeInfoSprite().Find(data.id);
    _name->SetText(Localized(art ? art->name : data.name));
    Extended::RemoveAllChild(_upgradeDot.Get());
    listUpgradeDot.clear();
    isLocked = isMaxUpgrade = isUpgrading = false;
    _lockObj->SetActive(false);
    tickObj->SetActive(false);

    const int tier = UserDataManager::GetItemTier(data.id);
    if (_icon && art && !art->sprites.empty()) {
        _icon->sprite = art->sprites[std::min<size_t>(static_cast<size_t>(tier), art->sprites.size() - 1)];
    }
    // An item with levelUnlock 3 is still locked at level 3 and opens at level 4.
    if (data.levelUnlock >= UserDataManager::GetCurrentLevel()) {
        SetNameAlpha(kDimmed);
        _lockObj->SetActive(true);
        isLocked = true;
        if (_icon) _icon->effect.greyscale = true;
        return;
    }
    if (_icon) _icon->effect.greyscale = false;
    if (tier + 1 >= static_cast<int>(data.upgradeInfo.size())) {
        tickObj->SetActive(true);
        isMaxUpgrade = true;
        return;
    }
    toggle->SetOn(isChoosing);
    MakeDots();
    isUpgrading = UserDataManager::GetUpgradeInfoById(data.id).upgrading;
    if (isUpgrading) {
        EnableRecommendation(false);
        UpgradingDot();
    }
}

void UpgradeItem::MakeDots() {
    listUpgradeDot.clear();
    // The first tier is what the item starts with and needs no dot: four tiers give three dots,
    // and at tier 2 dots 0 and 1 are filled while dot 2 is the one UpgradingDot pulses.
    const size_t dots = _data->upgradeInfo.empty() ? 0 : _data->upgradeInfo.size() - 1;
    for (size_t index = 0; index < dots; ++index) {
        listUpgradeDot.emplace_back(&_upgradePointPrefabs.Instantiate<UpgradeDot>(_upgradeDot.Get()));
    }
    const int tier = UserDataManager::GetItemTier(_data->id);
    for (int index = 0; index < tier && index < static_cast<int>(listUpgradeDot.size()); ++index) {
        if (listUpgradeDot[index]) listUpgradeDot[index]->SetUpgraded();
    }
}

void UpgradeItem::EnableRecommendation(bool enable) {
    _recommendBar->SetActive(enable);
}

bool UpgradeItem::IsRecommended() const {
    return _recommendBar->IsActiveSelf();
}

void UpgradeItem::SetToggleOn() {
    toggle->SetOn(true);
    toggle->SetInteractable(false);
    OnToggleOn();
}

void UpgradeItem::OnToggleOn() {
    toggle->SetInteractable(false);
    _choosing->SetActive(true);
    SetNameAlpha(1);
    // isSlid keeps a repeated call from moving the body another 15 units.
    if (!std::exchange(isSlid, true)) Slide(kSlide);
}

void UpgradeItem::OnToggleOff() {
    toggle->SetInteractable(true);
    _choosing->SetActive(false);
    SetNameAlpha(kDimmed);
    if (std::exchange(isSlid, false)) Slide(-kSlide);
}

void UpgradeItem::Slide(float by) {
    // The target is relative to the present place, so a slide still running is finished first;
    // otherwise a quick on and off would end beside the starting place.
    slide.Complete();
    slide = MoveXTo(body.Get(), Space::Anchored, body->AnchoredPosition().x + by, kSlideTime).SetEase(Ease::OutQuad);
}

void UpgradeItem::UpgradingDot() {
    const int tier = UserDataManager::GetItemTier(_data->id);
    if (tier >= 0 && tier < static_cast<int>(listUpgradeDot.size()) && listUpgradeDot[tier]) {
        listUpgradeDot[tier]->SetUpgrading();
    }
}

void UpgradeItem::SetUnlock() {
    _lockObj->SetActive(false);
    isLocked = false;
    if (_icon) _icon->effect.greyscale = false;
    MakeDots();
}

void UpgradeItem::SetNameAlpha(float alpha) {
    _name->color = _name->color.WithAlpha(alpha);
}

}  // namespace velmora
