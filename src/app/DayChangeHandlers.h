#pragma once

namespace velmora {

/// Tells the day clock whom to call when the game starts, and in what order.
void AddDayChangeHandlers();

}  // namespace velmora
