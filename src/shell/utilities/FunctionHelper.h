#pragma once

#include <string_view>

namespace velmora {

/// The game's debug output, which is silent.
class FunctionHelper {
public:
    static constexpr std::string_view layerPlayer = "Player";

    static void ShowDebug(const auto& /*message*/) {}
    static void ShowDebugColor(const auto& /*message*/) {}
    static void ShowDebugColorRed(const auto& /*message*/) {}
};

}  // namespace velmora
