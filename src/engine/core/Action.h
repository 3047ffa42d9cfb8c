#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace velmora {

using Action = std::function<void()>;

/// Wraps a callback that is handed to someone who may outlive `owner`: it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [life = Lifeline(owner), callback = std::move(callback)](auto&&... args) {
        if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Clears a one-shot callback, then calls it, so that it may set its own successor.
inline void CallOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace velmora
