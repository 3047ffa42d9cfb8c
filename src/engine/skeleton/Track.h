#pragma once

#include <vector>

#include "engine/skeleton/RigAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace velmora {

/// One layer of a skeleton's motion: the entry that plays, those that it is still taking over from, and those that
/// wait their turn. A null animation is the empty one, which lets the layers below show.
class Track {
public:
    TrackEntryPtr Set(const RigAnimation* animation, bool loop, float mix);
    TrackEntryPtr Queue(const RigAnimation* animation, bool loop, float mix);
    void Clear();

    TrackEntryPtr Current() const { return playing.empty() ? nullptr : playing.back(); }
    bool IsEmpty() const { return playing.empty(); }
    /// Time changes nothing any more.
    bool IsAtRest() const;

    /// Returns the entry that reached its end, if one did.
    TrackEntryPtr Advance(float seconds);
    /// Lays its motion over `pose`. The other two are room to work in.
    void Apply(Pose& pose, Pose& below, Pose& target) const;

private:
    static TrackEntryPtr MakeEntry(const RigAnimation* animation, bool loop, float mix);
    /// True when it reaches its end in this step; `past` is then by how many seconds.
    static bool Step(TrackEntry& entry, float seconds, float& past);
    void Begin(TrackEntryPtr entry);
    void DropQueue();
    void ForgetMixedOut();

    /// Oldest first.
    std::vector<TrackEntryPtr> playing;
    std::vector<TrackEntryPtr> queued;
};

}  // namespace velmora
