#pragma once

#include <utility>

#include "engine/core/Math.h"

union SDL_Event;

namespace velmora {

/// Turns what the window system reports into `Input`, and into the application's going to the background and back.
/// The left mouse button is one more finger, and Escape is the back key. `Screen` must have the window's size in
/// pixels.
class SystemEvents {
public:
    /// Takes in all that has happened. Call it before every frame.
    void Poll();
    /// The same, but first sleeps until something happens. For use in the background.
    void Wait();

    bool CloseRequested() const { return closeRequested; }

    /// Whether the window was uncovered or resized since the last call.
    bool TakeNeedsRedraw() { return std::exchange(needsRedraw, false); }

    void Translate(const SDL_Event& event);

private:
    void TranslateMouse(const SDL_Event& event);
    void TranslateWindow(const SDL_Event& event);

    Vec2 mouse{0};
    bool closeRequested = false;
    bool needsRedraw = false;
    bool focused = true;
    bool minimised = false;
};

}  // namespace velmora
