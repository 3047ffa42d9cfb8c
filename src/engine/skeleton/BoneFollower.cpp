/*
 * Moves its object to a bone's place late in each frame, without touching its rotation, and checks
 * at load that there is a skeleton and, once that has a rig, such a bone.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/Screen.h"
#include "engine/widgets/Canvas.h"

namespace velmora {

void BoneFollower::Check(const ContentNode& at) const {
    const Skeleton* followed = Followed();
    if (!followed) at.Fail("expected a Skeleton to follow");
    if (followed->GetRig()) RequireByName(followed->GetRig()->bones, bone, "bone", at);
}

void BoneFollower::OnLateFrame() {
    Skeleton* followed = Followed();
    const auto place = followed ? followed->BonePlace(bone) : std::nullopt;
    // Without a skeleton or a place for the bone, the object stays where it was.
    if (!place) return;
    const SceneObject& owner = followed->Object();
    const float pixelsPerUnit = owner.GetAbove<Canvas>() ? 1 : kPixelsPerUnit;
    Object().SetWorldPosition(owner.ToWorld().Point(place->Point(offset) / pixelsPerUnit));
}

}  // namespace velmora
