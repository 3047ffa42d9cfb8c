/*
 * Picks a sprite, rig or skin for an item's tier and plays the flash of an upgrade. Enabling the
 * object starts ShowTierWhenLoaded, which waits for the hotel's data, raises the switches for
 * locked or unlocked and then calls ShowTier. Sprites and images flash through the shared
 * BrightnessFlash and stay in it until SetToDefault takes them out. A skeleton runs its own tween
 * and gets back the effect saved in OnCreate.
 */
#include "level/stations/Upgradeable.h"

#include "data/GameDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "level/GamePlayController.h"
#include "level/stations/BrightnessFlash.h"

namespace velmora {
namespace {

constexpr float kUnlockLinger = 1.9f;

bool IsHotelLoaded() {
    // The manager itself may not exist yet, which counts as not loaded.
    const Ref<GameDataManager> data = GameDataManager::Instance();
    return data && data->IsInitialized();
}

}  // namespace

void ObjectSwitches::Raise() const {
    // An object in both lists ends up hidden, since hiding comes second.
    for (const Ref<SceneObject>& object : show) object->SetActive(true);
    for (const Ref<SceneObject>& object : hide) object->SetActive(false);
}

void Upgradeable::OnCreate() {
    if (!image) image = Object().Get<Image>();
    if (!spriteRenderer) spriteRenderer = Object().Get<SpriteRenderer>();
    if (!skeletonAnimation) skeletonAnimation = Object().Get<Skeleton>();
    // Saved before a flash can replace it, because ChangeShader overwrites the effect in place.
    if (skeletonAnimation) backUpShader = skeletonAnimation->effect;
}

void Upgradeable::Initialized() {
    // OnEnable calls this too, so an object that is switched on again looks up its tier anew.
    if (id != kDecoration) StartTask(ShowTierWhenLoaded());
}

Task Upgradeable::ShowTierWhenLoaded() {
    co_await Until(IsHotelLoaded);
    if (!GameDataManager::Instance()->IsItemUnlock(id)) {
        onLocked.Raise();
        // A locked item keeps the look it was set up with; no tier is read for it.
        co_return;
    }
    onUnlocked.Raise();
    ShowTier(GamePlayController::Instance()->GetItemLevel(id));
}

void Upgradeable::ShowTier(size_t tier) {
    if (type == UpgradeType::Image) {
        // Tiers count from 0, and at() throws when the list is too short; CanShowTier tells
        // beforehand.
        image->sprite = sprites.at(tier);
    } else if (type == UpgradeType::SpriteRenderer) {
        if (spriteRenderer) spriteRenderer->sprite = sprites.at(tier);
    } else if (_waySetUpSkeleton == WaySetUpSkeleton::DataAsset) {
        skeletonAnimation->SetRig(Asset<Rig>::Load(dataAssets.at(tier)));
    } else {
        if (!dataAssets.empty()) {
            const auto rig = Asset<Rig>::Load(dataAssets.front());
            // A rig already in use is kept, and only the skin changes.
            if (skeletonAnimation->GetRig() != rig) skeletonAnimation->SetRig(rig);
        }
        skeletonAnimation->SetSkin(SkinOf(tier));
    }
}

std::string Upgradeable::SkinOf(size_t tier) const {
    if (!listskins.empty()) return listskins.at(tier);
    // Only coffee machines number a skin for every tier; elsewhere the first two tiers share skin 1.
    const bool isCoffee = !dataAssets.empty() && dataAssets.front().find("coffee") != std::string::npos;
    // Tiers 0, 1 and 2 look for "1", "1" and "2"; on a coffee machine they look for "1", "2" and
    // "3".
    const std::string number = std::to_string(tier == 0 || isCoffee ? tier + 1 : tier);
    for (const Rig::Skin& skin : skeletonAnimation->GetRig()->skins) {
        // The first match in the rig's order wins; with no match the default skin is used.
        if (skin.name.find(number) != std::string::npos) return skin.name;
    }
    return std::string(Rig::kDefault);
}

SpriteRenderer* Upgradeable::GetSpriteRender() const {
    return type == UpgradeType::SpriteRenderer ? spriteRenderer.Get() : nullptr;
}

Drawable* Upgradeable::SpriteVisual() const {
    if (type == UpgradeType::Image) return image.Get();
    return GetSpriteRender();
}

void Upgradeable::Upgrade() {
    if (type == UpgradeType::SkeletonAnimation) {
        // Without a fill effect a skeleton skips the particles as well.
        if (!fillPhase) return;
        FillPhase();
    } else if (Drawable* visual = SpriteVisual()) {
        AppState<BrightnessFlash>().Add(*visual);
    }
    if (upgradeParticle && type != UpgradeType::Image) {
        upgradeParticle->Object().SetActive(true);
        upgradeParticle->Play();
    }
}

void Upgradeable::FillPhase() {
    Skeleton& skeleton = *skeletonAnimation;
    // An earlier flash must stop first, or two sequences would write the same fill and alpha.
    skeletonFlash.Kill();
    ChangeShader(skeleton, *fillPhase);
    skeleton.effect.fill = 0;
    skeleton.color.a = 0.3f;
    // The fill rises to 1 in one second while alpha goes from 0.3 to 1, then falls back in half a
    // second: 1.5 seconds in all. Only then does the saved effect return.
    skeletonFlash = Sequence(this)
                        .Append(FieldTo(&skeleton, skeleton.effect.fill, 1, 1).SetEase(Ease::Linear))
                        .Join(FadeTo(&skeleton, 1, 1))
                        .Append(FieldTo(&skeleton, skeleton.effect.fill, 0, 0.5f).SetEase(Ease::Linear))
                        .OnComplete(&skeleton, [this] { ChangeShader(*skeletonAnimation, backUpShader); })
                        .Independent();
}

void Upgradeable::ChangeShader(Skeleton& skeleton, const ColorEffect& shader) {
    skeleton.effect = shader;
}

void Upgradeable::Unlock() {
    Upgrade();
    // A skeleton restores itself at the end of its tween, so only the shared flash needs this
    // clean-up.
    if (type != UpgradeType::SkeletonAnimation)
        TweenMaterialFloat(WhileAlive(this, [this] { StartTask(EndUnlock()); }));
}

Task Upgradeable::EndUnlock() {
    // Keeps the particles and the place in the shared flash a little longer before SetToDefault
    // ends both.
    co_await Seconds(kUnlockLinger);
    SetToDefault();
}

void Upgradeable::TweenMaterialFloat(Action callback) {
    AppState<BrightnessFlash>().Play(std::move(callback));
}

void Upgradeable::SetToDefault() {
    if (upgradeParticle) {
        upgradeParticle->Stop();
        upgradeParticle->Object().SetActive(false);
    }
    if (Drawable* visual = SpriteVisual()) AppState<BrightnessFlash>().Remove(*visual);
}

}  // namespace velmora
