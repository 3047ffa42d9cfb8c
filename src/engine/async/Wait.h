#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace velmora {

/// Base of everything that a task can wait for. It is asked once a frame, from the frame after the wait began.
class Wait {
public:
    virtual ~Wait() = default;

    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return Begin(*awaiting.promise().routine);
    }
    void await_resume() const {}

protected:
    /// True goes on without losing a frame.
    virtual bool IsOverAtOnce() { return false; }

private:
    bool Begin(Routine& routine);
};

class [[nodiscard]] NextFrame : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Game time, so it follows the time scale. Lasts at least one frame.
class [[nodiscard]] Seconds : public Wait {
public:
    explicit Seconds(float seconds) : left(seconds) {}
    bool IsOver() override;

protected:
    virtual float FrameTime() const;

private:
    double left;
};

/// Ignores the time scale.
class [[nodiscard]] RealSeconds : public Seconds {
public:
    using Seconds::Seconds;

private:
    float FrameTime() const override;
};

/// Does not wait at all when the condition holds already.
class [[nodiscard]] Until : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool IsOver() override { return condition(); }

private:
    bool IsOverAtOnce() override { return condition(); }

    std::function<bool()> condition;
};

}  // namespace velmora
