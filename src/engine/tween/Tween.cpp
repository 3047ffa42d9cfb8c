/*
 * Gives a copyable handle on a shared timeline. Settings go through `With`, which changes nothing
 * once the timeline has ended, and return a copy of the handle so that calls can be chained. All
 * copies steer the same timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace velmora {

Tween Tween::SetEase(Ease ease) const {
    return With([&](Timeline& line) { line.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // `Insert` copies the delay into the part's start, so a change made later would not move it.
    return With([&](Timeline& line) { line.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& line) {
        // Zero is raised to one loop; a negative count means forever.
        line.loops = count < 0 ? kForever : std::max(count, 1);
        line.loopType = type;
    });
}

Tween Tween::SetId(int id) const {
    return With([&](Timeline& line) { line.id = id; });
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
    return With([&](Timeline& line) { line.ignoresTimeScale = ignore; });
}

Tween Tween::Independent() const {
    return With([](Timeline& line) { line.independent = true; });
}

Tween Tween::OwnedBy(const Tracked* owner) const {
    return With([&](Timeline& line) { line.owners.emplace_back(owner); });
}

Tween Tween::OnUpdate(const Tracked* owner, Action callback) const {
    // A second callback replaces the first, but both owners stay and can end the tween.
    return OwnedBy(owner).With([&](Timeline& line) { line.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(const Tracked* owner, Action callback) const {
    return OwnedBy(owner).With([&](Timeline& line) { line.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    if (timeline) timeline->Kill();
}

void Tween::Complete() const {
    // A callback may reassign or free this handle.
    if (const std::shared_ptr<Timeline> kept = timeline) kept->Complete();
}

void Tween::Pause() const {
    if (timeline) timeline->paused = true;
}

void Tween::Resume() const {
    if (timeline) timeline->paused = false;
}

}  // namespace velmora
