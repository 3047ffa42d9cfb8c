#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class CameraBoundaries;
class CameraController;
class LevelHud;
class PanAndZoom;

/// Switches between the lobby and the level, which are two views of the same hotel: it takes over after the scene has
/// loaded, fits the camera to the hotel, and decides what the play button does.
class MenuScene : public SingletonMonoBehavior<MenuScene> {
public:
    virtual void DataLoaded();
    virtual void StartAction() {}
    void SetupCamera();

    /// The lobby's play button.
    void StartButtonClick();
    /// Prepares the level and moves into it.
    void PlayButtonClick();
    /// Back to the lobby.
    void TweenComponentBack(const Action& callback = {});
    /// The camera alone.
    void ZoomIn(const Action& callback = {});
    void ZoomOut();

    /// On the screen.
    Vec2 GetLobbyCatalogButtonPosition() const;

    Ref<CameraController> camera;
    float camOrthoSizeInHotel = 0;
    Vec2 cameraPosInHotel{0};
    float camOrthoSizeOutHotel = 0;
    Vec2 cameraPosOutHotel{0};
    /// The lobby view is the present one.
    bool isActive = false;

private:
    void OnCreate() override;
    void OnResized();

    void CalculateCameraSize();
    /// Works out both views for the window's shape, and gives the size of the widest.
    float FitViews();
    Task TweenComponent();
    void OnBackInLobby();
    void HideHud();
    /// Takes the camera from the player, and lets it follow its target to that view.
    Tween MoveView(Vec2 position, float size);
    void SetFreeCamera(bool isFree);

    Ref<SceneObject> cameraTarget;
    Ref<PanAndZoom> panAndZoom;
    Ref<CameraBoundaries> boundaries;
    Ref<LevelHud> gameplayUI;
    /// The camera's way back to the lobby.
    Tween wayBack;
    Tween viewMove;
    /// The HUD's fade as the level is left.
    Tween hudLeave;
    /// From the press on play until the camera is back in the lobby.
    bool isInLevel = false;

    BOOST_DESCRIBE_CLASS(MenuScene, (SingletonMonoBehavior<MenuScene>), (camera), (), (gameplayUI))
};

}  // namespace velmora
