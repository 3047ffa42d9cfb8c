#pragma once

#include "engine/async/Wait.h"
#include "engine/tween/Timeline.h"

namespace velmora {

/// Controls one tween or sequence; harmless when it is empty or that has ended. A tween runs from the frame after it
/// is made, whether or not the handle is kept, and ends with its target and with each of its owners.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    // Settings, to be given before it starts or goes into a sequence

    /// Out-quad by default. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    /// Once, before the first loop. The start values are taken when it is over.
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as a loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(int id) const;
    Tween IgnoreTimeScale(bool ignore = true) const;
    /// Only its handle reaches it: `Tweens` neither pauses nor kills it.
    Tween Independent() const;
    Tween OwnedBy(const Tracked* owner) const;

    /// `owner` is whatever the callback uses, mostly `this`. It becomes an owner of the tween.
    Tween OnUpdate(const Tracked* owner, Action callback) const;
    Tween OnComplete(const Tracked* owner, Action callback) const;
    template <class Owner, class Base>
    Tween OnComplete(Owner* owner, void (Base::*method)()) const {
        return OnComplete(owner, [owner, method] { (owner->*method)(); });
    }

    // Control

    /// Also true while it is delayed or paused.
    bool IsActive() const { return timeline && !timeline->HasEnded(); }
    bool IsPlaying() const { return IsActive() && !timeline->paused; }
    /// Leaves the values where they are and calls nothing.
    void Kill() const;
    /// Ends it now, at its end values and with its callbacks. An endless one is only killed.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// `co_await` goes on however the tween ends, and gives true only if it completed.
    class Ending : public Wait {
    public:
        explicit Ending(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}
        bool IsOver() override { return !timeline || timeline->HasEnded(); }
        bool await_resume() const { return timeline && timeline->HasCompleted(); }

    private:
        bool IsOverAtOnce() override { return IsOver(); }

        std::shared_ptr<Timeline> timeline;
    };
    Ending operator co_await() const { return Ending(timeline); }

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const {
        if (IsActive()) change(*timeline);
        return *this;
    }

    std::shared_ptr<Timeline> timeline;
};

}  // namespace velmora
