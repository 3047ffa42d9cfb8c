#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

/// Calls `work` with each index below `count`, on all cores. The first exception stops the rest and is passed on.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace velmora
