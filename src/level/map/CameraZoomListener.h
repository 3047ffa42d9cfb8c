#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// Fades a piece of scenery out when the camera has zoomed in past a size, and in again when it has zoomed out.
class CameraZoomListener : public Component {
public:
    enum class DetailLevelHide { InsideHotel, MiddleRange, OutsideHotel };
    BOOST_DESCRIBE_NESTED_ENUM(DetailLevelHide, InsideHotel, MiddleRange, OutsideHotel)

    /// From the camera's sizes in the level view and in the lobby view.
    void CalculateValueHide(float sizeInHotel, float sizeOutOfHotel);
    void OnZoomValueChange(float currentValue);
    void ShowAll() { Show(true); }
    void HideAll() { Show(false); }

    /// In the lobby it stays as the last level left it.
    bool onlyActiveWhenGamePlaying = false;

private:
    void OnCreate() override;
    void Show(bool shown);

    DetailLevelHide detailLevelHide = DetailLevelHide::InsideHotel;
    float valueHide = 0;
    std::vector<Ref<SpriteRenderer>> renderers;
    std::vector<Ref<Skeleton>> skeletons;
    std::vector<Ref<ParticleSystem>> particales;
    bool isShowing = false;

    BOOST_DESCRIBE_CLASS(CameraZoomListener, (Component), (onlyActiveWhenGamePlaying), (),
                         (detailLevelHide, renderers, skeletons, particales))
};

}  // namespace velmora
