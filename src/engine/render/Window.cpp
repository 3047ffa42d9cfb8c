/*
 * Opens an SDL window with a renderer, or sets up a renderer that needs no display. The seen kind
 * throws when a step fails; the unseen kind tries a hidden OpenGL window first and falls back to
 * SDL's software renderer on a surface. Either way callers draw through `Device`.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Failure.h"
#include "engine/core/Screen.h"
#include "engine/render/sdl/Owned.h"

namespace velmora {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

// Graphics drivers keep memory that the leak checker would report.
#ifdef VELMORA_SANITIZE
constexpr bool kUnseenUsesGl = false;
#else
constexpr bool kUnseenUsesGl = true;
#endif

/// SDL's video system, while this lives.
struct Video {
    bool Start() { return started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~Video() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool started = false;
};

// Left to itself, SDL falls back to a driver that shows nothing.
bool StartOnDisplay(Video& video) {
    // A driver named in the environment is a deliberate choice, so it is accepted even if it shows
    // nothing.
    if (SDL_getenv("SDL_VIDEODRIVER")) return video.Start();
#ifdef __linux__
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
#endif
    if (!video.Start()) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// The override priority makes the hint win over `SDL_VIDEODRIVER`. It is reset afterwards so that
// a window opened later on the desktop is not sent to the offscreen driver.
bool StartUnseen(Video& video) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video.Start();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return video.started;
}

}  // namespace

// The order matters, as members are destroyed from the last to the first: the renderer goes before
// the window or surface it draws on, and the video system goes last.
struct Window::Handles {
    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> device;
};

Window::Window(const Options& options) : handles(std::make_unique<Handles>()), seen(true) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (!StartOnDisplay(handles->video)) throw FatalError("there is no display to open a window on");
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size(options.size);
    handles->window = Own(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
        "open a window");
    SDL_SetWindowMinimumSize(handles->window.get(), kSmallestSize.x, kSmallestSize.y);
    handles->device = Own(SDL_CreateRenderer(handles->window.get(), -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0),
                          "draw on the window");
}

Window::Window(Unseen drawing) : handles(std::make_unique<Handles>()) {
    if (kUnseenUsesGl && drawing == Unseen::Graphics && StartUnseen(handles->video)) {
        // Plain `reset` and not `Own`, because a failure here must lead to the software renderer
        // and not throw.
        handles->window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (handles->window)
            handles->device.reset(SDL_CreateRenderer(handles->window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (handles->device) return;
        Log::Warning("drawing without OpenGL, and so without filtering: {}", SDL_GetError());
    }
    // One pixel is enough, since the frames of an unseen window are drawn into a texture and not
    // onto this surface.
    handles->surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), "make a surface");
    handles->device = Own(SDL_CreateSoftwareRenderer(handles->surface.get()), "draw without a display");
}

Window::~Window() = default;

// An unseen window leaves `Screen` as it is, because its own size of one pixel says nothing about
// the picture wanted.
void Window::UpdateScreenSize() const {
    glm::ivec2 size(0);
    if (seen && SDL_GetRendererOutputSize(Device(), &size.x, &size.y) == 0) Screen::Resize(size);
}

// Asks the renderer what it really does, as vsync in the options is only a request.
bool Window::WaitsForDisplay() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(Device(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* Window::Device() const {
    return handles->device.get();
}

}  // namespace velmora
