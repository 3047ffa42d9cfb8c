/*
 * Tweens one brightness and one alpha and writes both to each visual in the list, so that a visual
 * added midway joins at the present level. `Play` brightens for 0.5 seconds while the alpha rises
 * for 1; the brightness holds for a second after its peak, then falls for 0.5.
 */
#include "level/stations/BrightnessFlash.h"

#include "engine/render/Drawable.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void BrightnessFlash::Add(Drawable& visual) {
    // Removing first keeps one entry for each visual, however often it is added.
    Remove(visual);
    visuals.emplace_back(&visual);
    if (rising.IsActive() || falling.IsActive()) Apply();
}

void BrightnessFlash::Remove(Drawable& visual) {
    if (std::erase_if(visuals, [&](const Drawable* each) { return each == &visual; }) == 0) return;
    visual.effect.flash = 0;
    visual.color.a = 1;
}

void BrightnessFlash::Play(Action callback) {
    if (rising.IsActive()) {
        if (callback) callback();
        return;
    }
    // The old fall would otherwise go on writing `brightness` against the new rise.
    falling.Kill();
    const Tween brighten = Change(brightness, 0, 1, 0.5f).SetEase(Ease::InSine).OnComplete(this, [this] {
        falling = Change(brightness, 1, 0, 0.5f).SetDelay(1).SetEase(Ease::OutSine).Independent();
    });
    const Tween fadeIn = Change(spriteFade, 0.3f, 1, 1).SetEase(Ease::InOutSine);
    rising = Sequence(this).Append(brighten).Join(fadeIn).SetId(kTweenId).Independent();
    if (callback) rising.OnComplete(this, std::move(callback));
}

Tween BrightnessFlash::Change(float& value, float from, float to, float seconds) {
    // The start value shows at once, before the tween's first step.
    value = from;
    Apply();
    return ValueBetween(this, from, to, seconds, [this, &value](float now) {
        value = now;
        Apply();
    });
}

void BrightnessFlash::Apply() {
    // A `Ref` whose visual is gone reads as null, so it is dropped before the loop below
    // dereferences it.
    std::erase_if(visuals, [](const Drawable* each) { return !each; });
    for (Drawable* visual : visuals) {
        visual->effect.flash = brightness;
        visual->color.a = spriteFade;
    }
}

}  // namespace velmora
