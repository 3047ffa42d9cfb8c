#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/TouchMap.h"

namespace velmora {

struct SeenText {
    std::string text;
    /// In window pixels.
    Rect rect;
    bool overflows = false;
};

/// Every text that is drawn on the screen now, whether or not something lies over it.
std::vector<SeenText> SeenTexts();

/// Whether `name` is the whole path or its last names.
bool PathEndsWith(std::string_view path, std::string_view name);

/// The first thing of that name that a tap would reach now.
std::optional<TapTarget> FindTarget(std::string_view name);

}  // namespace velmora
