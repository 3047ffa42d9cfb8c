#pragma once

#include "engine/tween/Tween.h"

namespace velmora {

/// Tweens on one time line: `Sequence(this).Append(a).Join(b).AppendInterval(1).Append(c).SetLoops(2)`. Keep it as a
/// `Tween`. It ends with its owner; a part whose target is gone is passed over.
class Sequence : public Tween {
public:
    /// Makes and schedules an empty sequence. `owner` also guards its callbacks.
    explicit Sequence(const Tracked* owner);

    /// After everything so far.
    Sequence Append(const Tween& part) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float at, const Tween& part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float at, Action callback) const;

private:
    Sequence Place(double at, const Tween& part) const;
};

}  // namespace velmora
