#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

/// How far a bone is from its setup place.
struct BonePose {
    Vec2 move{0};
    float turn = 0;
    Vec2 scale{1};
};

struct SlotPose {
    /// The name of an attachment, owned by the rig; empty for none.
    std::string_view show;
    Color color;
};

/// The state of a rig's bones and slots at one moment, in the rig's order.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Goes `share` of the way to `other`. Attachments cannot be blended, and change at once.
    void MixTowards(const Pose& other, float share);
};

}  // namespace velmora
