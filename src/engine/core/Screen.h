#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace velmora {

/// Art and canvases are measured in pixels, the world in units of this many.
constexpr float kPixelsPerUnit = 100;

/// The window as the game sees it. A screen point is in window pixels from the top left corner; every other space
/// has y pointing up.
class Screen {
public:
    static constexpr Vec2 kDesignSize{1280, 720};

    static Vec2 Size() { return AppState<Screen>().size; }
    static float Aspect() { return Size().x / Size().y; }

    /// Window pixels per canvas pixel. The canvas is never smaller than the design size; it grows in one direction.
    static float CanvasScale() { return glm::min(Size().x / kDesignSize.x, Size().y / kDesignSize.y); }
    static Vec2 CanvasSize() { return Size() / CanvasScale(); }

    static Event<>& Resized() { return AppState<Screen>().resized; }

    static void Resize(Vec2 size) {
        size = glm::max(size, Vec2(1));
        if (std::exchange(AppState<Screen>().size, size) != size) Resized().Raise();
    }

private:
    Vec2 size = kDesignSize;
    Event<> resized;
};

}  // namespace velmora
