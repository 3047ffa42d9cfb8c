#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace velmora {

/// Runs `then` that many real seconds later, and at the earliest in the next frame, unless `owner` is gone by then.
/// The desktop's services answer this way, as the real ones answer a moment after they are asked.
void Later(const Tracked* owner, float seconds, std::function<void()> then);

}  // namespace velmora
