#pragma once

#include <memory>
#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Event.h"

namespace velmora {

struct RigAnimation;

/// One playing of an animation on a track. It may be kept for longer than its skeleton.
class TrackEntry {
public:
    /// Empty for the empty animation.
    const std::string& Name() const { return name; }
    /// It has reached its end; a loop, at least once.
    bool IsComplete() const { return complete; }
    /// It has been replaced or cleared, or its skeleton is gone.
    bool IsDropped() const { return dropped; }

    /// Raised at its end, or at the end of each round of a loop; never once it has been dropped.
    Event<> completed;
    /// Seconds into the animation.
    float time = 0;
    /// Multiplies the skeleton's speed.
    float speed = 1;
    /// The seconds in which it takes over from what played before.
    float mix = 0;

private:
    friend class Track;

    const RigAnimation* animation = nullptr;
    std::string name;
    float age = 0;
    bool loop = false;
    bool complete = false;
    bool dropped = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// Waits until an entry is complete (true) or never will be (false, as for no entry at all).
class [[nodiscard]] Completion : public Wait {
public:
    explicit Completion(TrackEntryPtr entry) : entry(std::move(entry)) {}

    bool IsOver() override { return !entry || entry->IsComplete() || entry->IsDropped(); }
    bool await_resume() const { return entry && entry->IsComplete(); }

private:
    TrackEntryPtr entry;
};

}  // namespace velmora
