#pragma once

#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// Keeps its object on a bone, as a tray rides on a hand. The object stays upright.
class BoneFollower : public Component {
public:
    void Check(const ContentNode& at) const;

    /// Left out: the nearest one on a parent.
    OptionalRef<Skeleton> skeleton;
    std::string bone;
    /// In the bone's space.
    Vec2 offset{0};

private:
    void OnLateFrame() override;
    Skeleton* Followed() const { return skeleton ? skeleton.Get() : Object().Parent()->GetAbove<Skeleton>(); }

    BOOST_DESCRIBE_CLASS(BoneFollower, (Component), (skeleton, bone, offset), (), ())
};

}  // namespace velmora
