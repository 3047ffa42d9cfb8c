/*
 * Blinks a sprite with an endless fade, started with the object and again one second after the
 * level has really ended.
 */
#include "screens/hud/TweenLightBulb.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayController.h"

namespace velmora {

void TweenLightBulb::OnStart() {
    if (const auto level = GamePlayController::Instance())
        level->OnGameReallyEnd.Add(this, [this] { StartTask(Relight()); });
    ActiveLight();
}

void TweenLightBulb::ActiveLight() {
    blink.Kill();
    const Ref<SpriteRenderer> light = Object().Get<SpriteRenderer>();
    // The fade starts from the present alpha, so without this a restart in mid-blink would swing
    // between a dimmer light and dark.
    light->color.a = 1;
    blink = FadeTo(light, 0, duration).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

Task TweenLightBulb::Relight() {
    co_await Seconds(1);
    ActiveLight();
}

}  // namespace velmora
