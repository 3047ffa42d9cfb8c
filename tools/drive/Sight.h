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

struct LockedButton {
    SceneObject* object;
    Rect rect;
    /// By its own look, faded by a group above it, or darkened.
    bool looksDisabled;
};

/// The buttons and toggles on the screen whose own switch is off, so that a tap on them does nothing; but the toggle
/// that is on, which shows that it is the one chosen.
std::vector<LockedButton> LockedButtons();

/// A tap target that lies over what is not its own: a text that would be read there without it, or another target
/// whose taps it takes there. A target's own label and the things inside it are its own.
struct Overlap {
    SceneObject* target;
    /// The text under it, or else the other target.
    std::string text;
    SceneObject* other = nullptr;
    /// Where the two meet, in window pixels.
    Rect rect;
};

/// Of the interface only: the spots of the world lie under the interface by design.
std::vector<Overlap> Overlaps();

/// Whether `name` is the whole path or its last names.
bool PathEndsWith(std::string_view path, std::string_view name);

/// The first thing of that name that a tap would reach now.
std::optional<TapTarget> FindTarget(std::string_view name);

}  // namespace velmora
