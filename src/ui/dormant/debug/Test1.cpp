/*
 * Resets a drawable's flash and alpha on the space key, then raises both together and lets the
 * flash die down afterwards.
 */
#include "ui/dormant/debug/Test1.h"

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void Test1::OnFrame() {
    if (!Input::SpacePressed()) return;
    colorBrightness->effect.flash = 0;
    colorBrightness->color.a = 0.3f;

    const auto flashTo = [this](float flash) {
        return FieldTo(colorBrightness, colorBrightness->effect.flash, flash, 0.5f);
    };
    // Holds `flashTo` by copy, because it runs after `OnFrame` has returned.
    const auto dim = [flashTo] { flashTo(0).SetDelay(1).SetEase(Ease::OutSine); };
    Sequence(this)
        .Append(flashTo(1).SetEase(Ease::InSine).OnComplete(this, dim))
        .Join(FadeTo(colorBrightness.Get(), 1, 1).SetEase(Ease::InOutSine));
}

}  // namespace velmora
