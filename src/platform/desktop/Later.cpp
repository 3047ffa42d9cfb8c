/*
 * Wraps a delayed callback in a routine tied to its owner.
 */
#include "platform/desktop/Later.h"

#include "engine/async/Routines.h"

namespace velmora {

void Later(const Tracked* owner, float seconds, std::function<void()> then) {
    // The values are parameters, not captures: the coroutine's frame keeps them after the lambda
    // itself is gone.
    Routines::Run(
        [](float seconds, std::function<void()> then) -> Task {
            co_await RealSeconds(seconds);
            then();
        }(seconds, std::move(then)),
        {.kind = RoutineKind::Plain, .owner = owner});
}

}  // namespace velmora
