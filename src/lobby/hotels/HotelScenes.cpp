/*
 * Builds a scene's name from zero-based positions, so region 1, index 0 gives M2H1, and looks that
 * scene up in the content.
 */
#include "lobby/hotels/HotelScenes.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"

namespace velmora {

std::string HotelSceneName(int region, int index) {
    return fmt::format("M{0}H{1}", region + 1, index + 1);
}

bool IsHotelBuilt(int region, int index) {
    return Content::Exists("scenes/" + HotelSceneName(region, index));
}

}  // namespace velmora
