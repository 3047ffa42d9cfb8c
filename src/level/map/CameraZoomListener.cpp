/*
 * Shows or hides a group of sprites, skeletons and particles by the camera's size. Each finished
 * size change is compared with valueHide, and Show runs only when the answer differs from
 * isShowing. Sprites and skeletons fade, while particle systems are played or stopped.
 */
#include "level/map/CameraZoomListener.h"

#include "engine/camera/CameraController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "level/view/MenuScene.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.2f;

void Fade(Drawable* part, float alpha) {
    if (!part) return;
    // Ends a fade still running on this part, so that two tweens do not pull its alpha in
    // different directions.
    Tweens::Kill(part);
    FadeTo(part, alpha, kFadeSeconds).SetEase(Ease::OutQuad);
}

}  // namespace

void CameraZoomListener::OnCreate() {
    if (auto* camera2D = Scenes::FindFirst<CameraController>()) {
        camera2D->sizeChangeFinished.Add(this, &CameraZoomListener::OnZoomValueChange);
    }
    ShowAll();
}

// With sizes of 6 in the hotel and 10 outside, the three levels give 3, 8 and 10.
void CameraZoomListener::CalculateValueHide(float sizeInHotel, float sizeOutOfHotel) {
    switch (detailLevelHide) {
        case DetailLevelHide::InsideHotel:
            valueHide = sizeInHotel / 2;
            break;
        case DetailLevelHide::MiddleRange:
            valueHide = (sizeInHotel + sizeOutOfHotel) / 2;
            break;
        case DetailLevelHide::OutsideHotel:
            valueHide = sizeOutOfHotel;
            break;
    }
}

void CameraZoomListener::OnZoomValueChange(float currentValue) {
    // A larger size means a wider view. A size equal to valueHide already counts as hidden.
    const bool shown = currentValue > valueHide;
    if (shown != isShowing) Show(shown);
}

void CameraZoomListener::Show(bool shown) {
    isShowing = shown;
    const Ref<MenuScene> menu = MenuScene::Instance();
    if (onlyActiveWhenGamePlaying && menu && menu->isActive) return;

    const float alpha = shown ? 1 : 0;
    for (SpriteRenderer* renderer : renderers) Fade(renderer, alpha);
    for (Skeleton* skeleton : skeletons) Fade(skeleton, alpha);
    for (const Ref<ParticleSystem>& particles : particales) shown ? particles->Play() : particles->Stop();
}

}  // namespace velmora
