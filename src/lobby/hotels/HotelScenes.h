#pragma once

#include <string>

namespace velmora {

/// The scene of the hotel at that position of that region, "M1H2" for the second of the first.
std::string HotelSceneName(int region, int index);
/// A hotel whose scene has not been made yet is coming soon: it cannot be entered, nor opened by playing.
bool IsHotelBuilt(int region, int index);

}  // namespace velmora
