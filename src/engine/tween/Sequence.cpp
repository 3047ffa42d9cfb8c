/*
 * Builds a sequence by placing other tweens on its timeline. Each call settles a start time and
 * ends in `Place`; pauses and callbacks are placed as `DelayedCall` tweens. Appending 2 s, joining
 * 3 s and appending once more starts the parts at 0, 0 and 3.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Tweens.h"

namespace velmora {

Sequence::Sequence(const Tracked* owner) : Tween(Tweens::Start(owner, 0, nullptr)) {}

Sequence Sequence::Append(const Tween& part) const {
    timeline->lastAppended = timeline->duration;
    return Join(part);
}

Sequence Sequence::Join(const Tween& part) const {
    return Place(timeline->lastAppended, part);
}

Sequence Sequence::Insert(float at, const Tween& part) const {
    return Place(at, part);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(DelayedCall(nullptr, seconds, nullptr));
}

Sequence Sequence::AppendCallback(Action callback) const {
    return Append(DelayedCall(nullptr, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float at, Action callback) const {
    return Insert(at, DelayedCall(nullptr, 0, std::move(callback)));
}

Sequence Sequence::Place(double at, const Tween& part) const {
    // Otherwise the part would still run, on its own.
    if (!IsActive()) {
        part.Kill();
    } else if (part.IsActive()) {
        timeline->Insert(at, part.timeline);
    }
    return *this;
}

}  // namespace velmora
