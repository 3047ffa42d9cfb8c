#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTo.h"

namespace velmora {

/// The tween scheduler, and the one header that users of tweens need. Each call reaches the tweens that exist at that
/// moment: one started after a pause runs. A sequence answers to its owner and to the target of each of its parts.
class Tweens {
public:
    ~Tweens();

    /// What every kind of tween is made of.
    static Tween Start(const Tracked* target, float seconds, Timeline::Begin begin);

    static void PauseAll();
    static void ResumeAll();
    static void KillAll(bool complete = false);

    /// The target is the object for a change of place or size, and the component for a fade or a colour.
    static void Pause(const Tracked* target);
    static void Resume(const Tracked* target);
    static void Kill(const Tracked* target, bool complete = false);
    static bool IsTweening(const Tracked* target);

    static void PauseId(int id);
    static void ResumeId(int id);
    static void KillId(int id, bool complete = false);
    static bool IsTweeningId(int id);

    /// How many have been started so far: for tools that watch whether an input set something moving.
    static uint64_t StartedCount();

private:
    friend class Application;

    void Step();

    static std::vector<Tween> Where(const std::function<bool(const Timeline&)>& matches);
    static std::vector<Tween> All();
    static std::vector<Tween> Of(const Tracked* target);
    static std::vector<Tween> WithId(int id);

    std::vector<std::shared_ptr<Timeline>> timelines;
    uint64_t started = 0;
};

}  // namespace velmora
