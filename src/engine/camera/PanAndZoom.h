#pragma once

#include "engine/camera/CameraController.h"
#include "engine/input/DragSpeed.h"
#include "engine/input/Pointer.h"

namespace velmora {

/// While it is enabled, lets the player drag the world about and zoom by pinch or wheel, with the spot under the
/// pointer staying there. From the first gesture until it is disabled, the `CameraController` on its object leaves off
/// following its targets. Touches on the interface do not count.
class PanAndZoom : public Component {
public:
    /// Stops a zoom where it is, without reporting it.
    void CancelZoom();
    /// Takes the controller's follow smoothness for its own gliding, as it does whenever it is enabled.
    void RefreshFollowSmoothness();
    /// Holds the camera where it is now, as if the player had left it there.
    void CenterPanTargetOnCamera();

    /// The camera's size when most zoomed in and most zoomed out. The latter wins if they cross.
    float minSize = 2;
    float maxSize = 10;

    void Check(const ContentNode& at) const;

private:
    struct WheelZoom {
        Vec2 point;
        float size;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTouchStarted(const Pointer& pointer);
    void OnTouchMoved(const Pointer& pointer);
    void OnWheel(const WheelTurn& turn);

    void SettleFingers();
    void EaseWheelZoom(float kept);
    /// Takes that size, and brings what was at the screen point `from` to `to`.
    void Steer(Vec2 from, Vec2 to, float size);
    float Limited(float size) const { return std::min(std::max(size, minSize), maxSize); }
    CameraController& Controller() const { return *Object().Get<CameraController>(); }
    float Size() const { return Controller().GameCamera().size; }

    float smoothness = 0;
    bool panning = false;
    bool pinching = false;
    DragSpeed dragSpeed;
    /// In screen points a second.
    Vec2 glide{0};
    std::optional<WheelZoom> wheelZoom;

    BOOST_DESCRIBE_CLASS(PanAndZoom, (Component), (minSize, maxSize), (), ())
};

}  // namespace velmora
