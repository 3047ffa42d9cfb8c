#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace velmora {

/// Constants that several parts of the game share.
struct DataConfig {
    /// Where a speech bubble sits, from its speaker.
    static constexpr Vec2 POSITION_TALK{0, 1.2f};

    /// The preference that holds the day of the year on which the player was created.
    static constexpr std::string_view KEY_DAY_OF_YEAR_START_PLAY = "KEY_DAY_OF_YEAR_START_PLAY";

    static constexpr double TIME_INTERSTITIAL_AFTER_RV = 90;
    static constexpr double TIME_INTERSTITIAL_AFTER_INTERSTITIAL = 90;
    static constexpr std::array<std::string_view, 1> UPDATE_VERSION_NEED_CHANGE = {"1.0"};
};

}  // namespace velmora
