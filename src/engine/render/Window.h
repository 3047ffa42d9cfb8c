#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace velmora {

/// Something to draw on: a resizable window on the desktop, or one that is never seen.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's points, which on a dense screen span several pixels.
        Vec2 size{1280, 720};
        bool fullscreen = false;
        bool vsync = true;
    };

    /// What draws on a window that is never seen. The two fill the pixels along edges that fall between pixels
    /// differently, so a picture that holds on both does not lean on one device's rounding.
    enum class Unseen {
        /// The graphics driver, where there is one; in the sanitized build, whose leak checker would report the
        /// driver's memory, the processor.
        Graphics,
        /// SDL's own drawing on the processor.
        Processor,
    };

    /// Throws a `FatalError` when there is no display.
    explicit Window(const Options& options);
    /// One that needs no display.
    explicit Window(Unseen drawing = Unseen::Graphics);
    ~Window();

    /// Gives `Screen` the window's size in pixels. Call it before every frame.
    void UpdateScreenSize() const;
    /// When false, the frame loop has to keep its own pace.
    bool WaitsForDisplay() const;

    bool IsSeen() const { return seen; }
    SDL_Renderer* Device() const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    bool seen = false;
};

}  // namespace velmora
