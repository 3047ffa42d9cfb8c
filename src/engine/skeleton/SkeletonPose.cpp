/*
 * Works out where the bones lie and what the slots show, for drawing, bounds and lookups by name.
 * The public methods first make sure that there is a rig, then call `UpdatePose`, which returns at
 * once unless the pose is stale, and only then read `pose` and `bonePlaces`. Tracks are applied
 * from the lowest number up, so a higher one has the last word.
 */
#include "engine/render/Painter.h"
#include "engine/skeleton/Skeleton.h"

namespace velmora {

void Skeleton::UpdatePose() {
    if (!std::exchange(poseStale, false)) return;
    rig->ResetToSetup(pose);
    for (const Track& track : tracks) track.Apply(pose, below, target);

    const Affine origin = Affine::From(Vec2(0), 0, Vec2(rig->artScale));
    bonePlaces.resize(rig->bones.size());
    for (size_t i = 0; i < bonePlaces.size(); ++i) {
        const Rig::Bone& bone = rig->bones[i];
        const BonePose& change = pose.bones[i];
        // The parent's place is read from this same pass, so a parent must come before its
        // children in the rig.
        bonePlaces[i] = (bone.parent ? bonePlaces[*bone.parent] : origin) *
                        Affine::From(bone.at + change.move, bone.turn + change.turn, bone.scale * change.scale);
    }
}

Affine Skeleton::PlaceOf(size_t slot) const {
    // Takes back the scale that `origin` put in, so that it spreads the bones but leaves sprites
    // their own size: at an art scale of 2, a root bone's offset of 10 becomes 20, while its
    // sprite is drawn at 2 * 1/2 = 1.
    return bonePlaces[rig->slots[slot].bone] * Affine::From(Vec2(0), 0, Vec2(1 / rig->artScale));
}

std::optional<Affine> Skeleton::BonePlace(std::string_view name) {
    const auto bone = rig ? IndexByName(rig->bones, name) : std::nullopt;
    if (!bone) return std::nullopt;
    UpdatePose();
    return bonePlaces[*bone];
}

Sprite Skeleton::ShownIn(std::string_view slot) {
    const auto index = rig ? IndexByName(rig->slots, slot) : std::nullopt;
    if (!index) return {};
    UpdatePose();
    return SpriteOf(*index);
}

Rect Skeleton::Bounds() {
    if (!rig) return {};
    UpdatePose();
    std::optional<Rect> all;
    for (size_t slot = 0; slot < pose.slots.size(); ++slot) {
        const Sprite sprite = SpriteOf(slot);
        if (!sprite) continue;
        const Rect rect = PlaceOf(slot).Bounds(sprite.Bounds());
        all = all ? all->Union(rect) : rect;
    }
    return all.value_or(Rect());
}

void Skeleton::Draw(Painter& painter) {
    if (!rig) return;
    UpdatePose();
    for (size_t slot = 0; slot < pose.slots.size(); ++slot) {
        const Sprite sprite = SpriteOf(slot);
        const Color tint = pose.slots[slot].color;
        if (sprite && tint.a > 0) painter.DrawSprite(sprite, sprite.Bounds(), tint, PlaceOf(slot));
    }
}

}  // namespace velmora
