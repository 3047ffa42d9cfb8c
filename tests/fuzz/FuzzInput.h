#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace velmora {

/// The fuzzer's bytes, as the text that the game would have read.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Faulty input is what a fuzzer feeds; the lines that it makes the game write would only slow it down.
inline void QuietLog() {
    Log::SetLevel(Log::Level::Off);
}

}  // namespace velmora
