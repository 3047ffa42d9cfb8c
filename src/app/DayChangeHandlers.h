#pragma once

#include <span>

namespace velmora {

using DayChangeHandler = void (*)(int day);

/// Whom the day clock calls when the game starts, in the order in which it calls them.
std::span<const DayChangeHandler> DayChangeHandlerOrder();

/// Tells the day clock of the handlers above.
void AddDayChangeHandlers();

}  // namespace velmora
