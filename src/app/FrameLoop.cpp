#include "app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/input/SystemEvents.h"
#include "engine/render/Renderer.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// Where the display sets the pace, sleeping the whole frame away would miss its next refresh.
constexpr double kShareLeftToDisplay = 0.25;

}  // namespace

void RunFrameLoop(Application& app, Window& window) {
    Renderer renderer(window);
    SystemEvents events;
    Clock::time_point last = Clock::now();
    while (!events.CloseRequested()) {
        // Wait blocks until something happens, which keeps a background game idle; Poll returns at
        // once so that frames keep coming.
        app.IsInBackground() ? events.Wait() : events.Poll();
        window.UpdateScreenSize();
        const Clock::time_point now = Clock::now();
        // Stores the new time while returning the old one, so background passes move `last` on
        // too.
        const std::chrono::duration<float> passed = now - std::exchange(last, now);
        // Asked again because the events just handled may have changed the answer.
        if (app.IsInBackground()) {
            if (events.TakeNeedsRedraw()) renderer.Draw();
            continue;
        }
        app.Frame(passed.count());
        renderer.Draw();

        const double share = window.WaitsForDisplay() ? 1 - kShareLeftToDisplay : 1;
        // Counted from the frame's start, so work already done shortens the sleep. At 60 frames a
        // second the wake-up is 16.7 ms after the start, or 12.5 ms where the display sets the
        // pace.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(share / app.targetFrameRate));
    }
    app.Quit();
}

}  // namespace velmora
