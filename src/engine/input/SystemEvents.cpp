/*
 * Drains SDL's event queue and turns each event into queued input or into window state.
 * `Translate` sorts events by type; fingers and keys need no memory, while mouse and window events
 * update members. The last mouse position is kept because wheel events are pushed with it, and
 * focus and minimising are kept apart because either one alone puts the application in the
 * background.
 */
#include "engine/input/SystemEvents.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace velmora {
namespace {

using enum InputEvent::Kind;

// Real finger ids are masked to be non-negative, so the mouse can't be mistaken for one.
constexpr int kMouseFinger = -1;

/// The mouse is reported in the desktop's points, which on a dense screen span several pixels.
Vec2 ToPixels(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return Vec2(x, y);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 800 by 600 points on a screen of 1600 by 1200 pixels, (100, 50) becomes (200,
    // 100). The lower bound of 1 prevents a division by zero.
    return Vec2(x, y) * Screen::Size() / glm::max(Vec2(width, height), Vec2(1));
}

void TranslateFinger(const SDL_TouchFingerEvent& finger) {
    // A touch pad's fingers are not on the screen, and the mouse may be echoed as a finger.
    const SDL_TouchDeviceType device =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(finger.touchId) : SDL_TOUCH_DEVICE_DIRECT;
    // Without the video subsystem the device counts as direct, so its fingers pass this test.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const InputEvent::Kind kind = finger.type == SDL_FINGERDOWN ? Down : finger.type == SDL_FINGERUP ? Up : Move;
    // SDL gives finger places as fractions of the window: 0.5 across 1080 pixels is 540. The mask
    // keeps the id within a non-negative int.
    Input::Push({kind, Vec2(finger.x, finger.y) * Screen::Size(), static_cast<int>(finger.fingerId & SDL_MAX_SINT32)});
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    if (!key.repeat && key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_SPACE) Input::Push({SpaceDown});
    // Key repeats are dropped, so holding the key gives one `BackDown` and, on release, one
    // `BackUp`.
    if (key.repeat || (key.keysym.sym != SDLK_ESCAPE && key.keysym.sym != SDLK_AC_BACK)) return;
    Input::Push({key.type == SDL_KEYDOWN ? BackDown : BackUp});
}

}  // namespace

void SystemEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void SystemEvents::Wait() {
    // Given null, SDL leaves the event that woke it in the queue, so `Poll` still receives it.
    SDL_WaitEvent(nullptr);
    Poll();
}

void SystemEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested = true;
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event.key);
        case SDL_WINDOWEVENT:
            return TranslateWindow(event);
        default:
            return TranslateMouse(event);
    }
}

// Fingers are echoed as a mouse of their own, which is passed over.
void SystemEvents::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
        // Followed even with no button down, so that a wheel turn knows where it happened.
        mouse = ToPixels(event.motion.windowID, event.motion.x, event.motion.y);
        // Hovering is not a touch: moves count only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) Input::Push({Move, mouse, kMouseFinger});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        mouse = ToPixels(event.button.windowID, event.button.x, event.button.y);
        Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, mouse, kMouseFinger});
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Push({Wheel, mouse, kMouseFinger, Vec2(event.wheel.preciseX, event.wheel.preciseY)});
    }
}

void SystemEvents::TranslateWindow(const SDL_Event& event) {
    // Cases that break go on to update the background state; those that return leave it alone.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested = true;
            return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            needsRedraw = true;
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            minimised = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
        default:
            return;
    }
    // Both flags must be clear to come forward: a window restored without focus stays in the
    // background.
    Application::Current().SetInBackground(minimised || !focused);
}

}  // namespace velmora
