/*
 * Works out the lobby and level views from the hotel's bounds and moves the camera between them.
 * FitViews stores both views and the zoom limits; setup and resizing apply them at once, while the
 * moves glide there over a second. During a glide, panning and boundaries are switched off, and
 * the completion handler gives them back. The camera target is shared by all of these, so
 * SetupCamera has to run before any move.
 */
#include "level/view/MenuScene.h"

#include "data/hotel/HotelDataCamera.h"
#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/PanAndZoom.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/GamePlayController.h"
#include "level/LevelHud.h"
#include "level/LevelScreens.h"
#include "level/map/CameraZoomListener.h"
#include "level/map/MapController.h"
#include "level/staff/StaffTalkContentListener.h"
#include "level/view/HotelView.h"

namespace velmora {
namespace {

constexpr float kCameraMove = 1;
constexpr float kHudFade = 0.25f;

}  // namespace

void MenuScene::SetupCamera() {
    isActive = true;
    CalculateCameraSize();
}

void MenuScene::CalculateCameraSize() {
    // Looked up once and kept, because the camera's list no longer holds the target after
    // RemoveTarget.
    if (!cameraTarget) cameraTarget = camera->Targets().at(0).object;
    panAndZoom = camera->Object().Get<PanAndZoom>();
    boundaries = camera->Object().Get<CameraBoundaries>();
    const HotelDataCamera& bounds = *MapController::Instance()->hotelDataCamera;
    boundaries->area = {{bounds.boundLeft, bounds.boundBot}, {bounds.boundRight, bounds.boundTop}};

    camera->ChangeSize(FitViews());
    // The target is placed before the camera centres on it, so the lobby opens without a glide.
    cameraTarget->SetWorldPosition(cameraPosOutHotel);
    camera->CenterOnTargets();
    if (const auto talk = StaffTalkContentListener::Instance()) talk->Init();
}

float MenuScene::FitViews() {
    const HotelDataCamera& bounds = *MapController::Instance()->hotelDataCamera;
    const HotelView level = HotelView::OfLevel(bounds, Screen::Aspect());
    const HotelView lobby = HotelView::OfLobby(bounds, Screen::Aspect());
    cameraPosInHotel = level.position;
    camOrthoSizeInHotel = level.size;
    cameraPosOutHotel = lobby.position;
    // The resting lobby size is scaled, while the zoom limit and the returned size are not: a
    // lobby size of 10 with a scale of 0.9 rests at 9 but can be zoomed out to 10.
    camOrthoSizeOutHotel = lobby.size * bounds.scaleOutPercent;
    panAndZoom->minSize = level.size;
    panAndZoom->maxSize = lobby.size;
    // The listeners derive their hiding from both sizes, so they are told again whenever the views
    // change.
    for (CameraZoomListener* listener : Scenes::FindAll<CameraZoomListener>()) {
        listener->CalculateValueHide(camOrthoSizeInHotel, camOrthoSizeOutHotel);
    }
    return lobby.size;
}

void MenuScene::OnResized() {
    // Before the first setup there is no target to place, and the setup will fit the views itself.
    if (!cameraTarget) return;
    // A way back still in progress would go on pulling the camera towards the lobby position of
    // the old window shape.
    wayBack.Complete();
    const float widest = FitViews();
    const Vec2 position = isInLevel ? cameraPosInHotel : cameraPosOutHotel;
    camera->ChangeSize(isInLevel ? camOrthoSizeInHotel : widest);
    cameraTarget->SetWorldPosition(position);
    // Camera and target are both put in place, so the camera does not drift after a target that
    // has jumped.
    camera->Object().SetWorldPosition(position);
}

void MenuScene::SetFreeCamera(bool isFree) {
    panAndZoom->SetEnabled(isFree);
    boundaries->SetEnabled(isFree);
}

// The camera is left without player control when the move ends, so a caller that wants it back
// must call SetFreeCamera(true) on completion. The earlier move is killed, as two tweens would
// pull the same target to different places.
Tween MenuScene::MoveView(Vec2 position, float size) {
    SetFreeCamera(false);
    camera->AddTarget(*cameraTarget);
    camera->ChangeSize(size, kCameraMove);
    viewMove.Kill();
    return viewMove = MoveTo(cameraTarget, position, kCameraMove).SetEase(Ease::Linear).Independent();
}

void MenuScene::TweenComponentBack(const Action& callback) {
    HideHud();
    // The target jumps to the lobby while the tween below moves the camera itself. Both then lead
    // to the same point, and the target cannot hold the camera at the level.
    cameraTarget->SetWorldPosition(cameraPosOutHotel);
    AppService<LevelScreens>().ShowLobby();
    camera->ChangeSize(camOrthoSizeOutHotel, kCameraMove);
    wayBack.Kill();
    wayBack = MoveTo(camera, cameraPosOutHotel, kCameraMove).SetEase(Ease::Linear).Independent();
    wayBack.OnComplete(this, [this, callback] {
        // The state of the lobby is restored first, so the callback already finds isInLevel false
        // and the camera free.
        OnBackInLobby();
        if (callback) callback();
    });
}

// The HUD fades out as the lobby comes back, rather than vanishing in one frame; nothing on it answers a tap meanwhile.
void MenuScene::HideHud() {
    SceneObject& hud = gameplayUI->Object();
    auto* group = hud.Get<CanvasGroup>();
    hudLeave.Kill();
    // With nothing to fade, or with the HUD hidden already, it is switched off at once.
    if (!group || !hud.IsActive()) {
        hud.SetActive(false);
        return;
    }
    group->interactable = false;
    // Ignoring the time scale lets the fade finish even while the game's time is stopped.
    hudLeave = FadeTo(group, 0, kHudFade).IgnoreTimeScale().Independent().OnComplete(this, [this] {
        gameplayUI->Object().SetActive(false);
    });
}

void MenuScene::OnBackInLobby() {
    isInLevel = false;
    GamePlayController::Instance()->gameState = GameState::Default;
    AppService<LevelScreens>().AllowUpgradePopups();
    // The target is let go before panning returns, since a camera still following it would work
    // against the player's hand.
    camera->RemoveTarget(*cameraTarget);
    SetFreeCamera(true);
    AppService<LevelScreens>().CheckLobbyPopups();
}

void MenuScene::ZoomIn(const Action& callback) {
    // The callback runs while the player's control is still off. The target stays with the camera
    // here, whereas ZoomOut removes it.
    MoveView(cameraPosInHotel, camOrthoSizeInHotel).OnComplete(this, [this, callback] {
        if (callback) callback();
        SetFreeCamera(true);
        panAndZoom->CancelZoom();
        panAndZoom->RefreshFollowSmoothness();
        panAndZoom->CenterPanTargetOnCamera();
    });
}

void MenuScene::ZoomOut() {
    MoveView(cameraPosOutHotel, camOrthoSizeOutHotel).OnComplete(this, [this] {
        camera->RemoveTarget(*cameraTarget);
        SetFreeCamera(true);
    });
}

}  // namespace velmora
