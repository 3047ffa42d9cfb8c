#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"

namespace velmora {

class Image;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;
struct Rig;

/// What shows an item's tier.
BOOST_DEFINE_ENUM_CLASS(UpgradeType, Image, SpriteRenderer, SkeletonAnimation)

/// Objects that an event shows and hides.
struct ObjectSwitches {
    std::vector<Ref<SceneObject>> show, hide;

    void Raise() const;
};
BOOST_DESCRIBE_STRUCT(ObjectSwitches, (), (show, hide))

/// Gives its object the look of an item's tier in force, and plays the flash that marks a new tier or a new item.
class Upgradeable : public Component {
public:
    /// One rig with a skin for each tier, or a rig for each tier.
    enum class WaySetUpSkeleton { Skin, DataAsset };
    BOOST_DESCRIBE_NESTED_ENUM(WaySetUpSkeleton, Skin, DataAsset)

    /// The `id` of something that never changes.
    static constexpr int kDecoration = -1;
    /// The tag by which the map and the reveal of new tiers find these objects.
    static constexpr std::string_view kTag = "Upgradeable";

    /// Shows the tier, as soon as the hotel's data is there.
    void Initialized();

    /// A sprite shows the shared flash until `SetToDefault`; a skeleton's flash ends by itself.
    void Upgrade();
    /// The whole flash, which ends by itself.
    void Unlock();
    void SetToDefault();
    /// Plays the flash that the sprites share; see `BrightnessFlash::Play`.
    static void TweenMaterialFloat(Action callback);

    /// Null unless the visual is a sprite of the world.
    SpriteRenderer* GetSpriteRender() const;
    /// Its lists reach as far as that tier.
    bool CanShowTier(size_t tier) const {
        if (type != UpgradeType::SkeletonAnimation) return !SpriteVisual() || tier < sprites.size();
        if (_waySetUpSkeleton == WaySetUpSkeleton::DataAsset) return tier < dataAssets.size();
        return listskins.empty() || tier < listskins.size();
    }
    static void ChangeShader(Skeleton& skeleton, const ColorEffect& shader);

    int id = kDecoration;

private:
    void OnCreate() override;
    void OnEnable() override { Initialized(); }

    Task ShowTierWhenLoaded();
    void ShowTier(size_t tier);
    std::string SkinOf(size_t tier) const;
    Drawable* SpriteVisual() const;
    void FillPhase();
    Task EndUnlock();

    UpgradeType type = UpgradeType::SpriteRenderer;
    /// Left out: the one on this object.
    OptionalRef<Image> image;
    OptionalRef<SpriteRenderer> spriteRenderer;
    OptionalRef<Skeleton> skeletonAnimation;
    OptionalRef<ParticleSystem> upgradeParticle;

    /// By tier.
    std::vector<Sprite> sprites;
    /// Paths of rigs, by tier. With skins only the first is used, and without any the skeleton keeps its own.
    std::vector<std::string> dataAssets;
    WaySetUpSkeleton _waySetUpSkeleton = WaySetUpSkeleton::Skin;
    /// By tier. Without them, a skin is found by the number in its name.
    std::vector<std::string> listskins;
    /// How a skeleton is drawn while it flashes; without it, it does not.
    std::optional<ColorEffect> fillPhase;
    ObjectSwitches onUnlocked, onLocked;

    ColorEffect backUpShader;
    Tween skeletonFlash;

    BOOST_DESCRIBE_CLASS(Upgradeable, (Component), (id), (),
                         (type, image, spriteRenderer, skeletonAnimation, upgradeParticle, sprites, dataAssets,
                          _waySetUpSkeleton, listskins, fillPhase, onUnlocked, onLocked))
};

}  // namespace velmora
