#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "level/staff/StaffType.h"

namespace velmora {

class Skeleton;
class Text;

/// The pin over a spot that shows its places in a tap queue. Its own object stays active while it is hidden, so that
/// its pool does not hand it out again.
class TickLocation : public Component {
public:
    /// Keeps it over that position of the hotel, however the window or the camera changes.
    void PinTo(Vec2 worldPosition);

    void Initialized(StaffType staffType);
    /// `value` is digits joined by "+".
    void ShowTickAction(std::string_view value);
    void Hide();
    /// The spot is first in the queue, and nowhere else in it.
    bool CanHide() const { return label == "1"; }

    /// Empty while it is hidden.
    const std::string& Label() const { return label; }

private:
    void OnLateFrame() override;
    void Place();

    Ref<Text> actionList;
    Ref<Skeleton> _skeletonGraphic;
    std::string receptionSkin, supervisorSkin, showAnim, idleAnim;
    /// The animations that widen the pin for one place, two places and so on.
    std::vector<std::string> widthAnims;

    std::optional<Vec2> pinnedTo;
    std::string label;
    bool isShowing = false;

    BOOST_DESCRIBE_CLASS(TickLocation, (Component), (), (),
                         (actionList, _skeletonGraphic, receptionSkin, supervisorSkin, showAnim, idleAnim, widthAnims))
};

}  // namespace velmora
