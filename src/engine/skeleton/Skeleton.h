#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Track.h"

namespace velmora {

/// Plays and draws a rig, in the world or below a canvas. Animations run on numbered tracks, and a higher track
/// overrides only what it has keys for. A frame only moves the tracks' clocks; the pose is worked out on demand.
class Skeleton : public Drawable {
public:
    const Asset<Rig>& GetRig() const { return rig; }
    /// Starts afresh: no animations, and the default skin.
    void SetRig(Asset<Rig> value);

    const std::string& Skin() const { return skin; }
    /// An unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);

    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view name) const;

    /// Replaces what plays and waits on the track. One that does not loop holds its last pose.
    /// An unknown name is logged, changes nothing and gives no entry.
    TrackEntryPtr SetAnimation(size_t track, std::string_view name, bool looped);
    /// Starts when the entry before it completes, or at once if that is over.
    TrackEntryPtr QueueAnimation(size_t track, std::string_view name, bool looped);
    /// Fades the track out, to whatever lies below it.
    TrackEntryPtr SetEmptyAnimation(size_t track, float mix);
    /// Drops every animation at once.
    void SetToSetupPose();
    /// Null on a track that has played nothing.
    TrackEntryPtr Current(size_t track) const { return track < tracks.size() ? tracks[track].Current() : nullptr; }

    /// Moves the animations on, as each frame does, and raises the completions.
    void Advance(float seconds);

    /// From the bone's space to the skeleton's art pixels; nothing when the rig has no such bone.
    std::optional<Affine> BonePlace(std::string_view name);
    /// What the slot shows now.
    Sprite ShownIn(std::string_view slot);
    /// Around all that it shows now, in its art pixels.
    Rect Bounds();

    void Draw(Painter& painter) override;
    void Check(const ContentNode& at) const;

    /// 0 holds it still.
    float speed = 1;
    /// Raised after the entry's own event.
    Event<const TrackEntry&> completed;

protected:
    void OnCreate() override;
    void OnDestroy() override { SetToSetupPose(); }

private:
    void OnFrame() override;

    const RigAnimation* FindAnimation(std::string_view name) const;
    const RigAnimation* RequireAnimation(std::string_view name) const;
    Track& Edit(size_t track);
    float MixOn(size_t track) const;
    void UpdatePose();
    Sprite SpriteOf(size_t slot) const { return rig->Attachment(skinIndex, slot, pose.slots[slot].show); }
    Affine PlaceOf(size_t slot) const;

    Asset<Rig> rig;
    std::string skin{Rig::kDefault};
    /// What it starts with on track 0.
    std::string animation;
    bool loop = true;

    size_t skinIndex = 0;
    std::vector<Track> tracks;
    Pose pose, below, target;
    std::vector<Affine> bonePlaces;
    bool poseStale = true;

    BOOST_DESCRIBE_CLASS(Skeleton, (Drawable), (speed), (), (rig, skin, animation, loop))
};

}  // namespace velmora
