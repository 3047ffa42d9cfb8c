/*
 * Runs the game frame by frame on a manual clock, and measures the processor time that the frames
 * take. Starting builds a fresh game and fits it with what the session keeps: the scripts, the
 * event recorder and the commit watch; quitting destroys the game but leaves these for the next
 * start. Waiting, suspending and restarting all come down to moving the clock and playing frames,
 * so game time does not depend on the machine's speed.
 */
#include "drive/Session.h"

#include <csignal>
#include <ctime>
#include <iostream>

#include "engine/assets/Content.h"

#include "engine/async/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/DesktopSaveStore.h"

namespace velmora {
namespace {

/// The processor's time in this thread, which a busy machine does not stretch as it does the wall clock's.
std::chrono::duration<double> ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

// The clock reads options.now and not the moved-from parameter, which relies on options being
// declared before clock in the class.
Session::Session(Options given)
    : options(std::move(given)), clock(std::make_shared<ManualClock>(options.now)), errorsBefore(Log::ErrorCount()) {
    Start();
}

Session::~Session() {
    Quit();
}

void Session::Frame() {
    // Counted from the first frame, so that sixty of them make exactly a second.
    const auto ticksAfter = [](int64_t count) { return count * TimeSpan::kTicksPerSecond / kFrameRate; };
    // Subtracting two rounded totals keeps the rounding from adding up. Were there 100 ticks in a
    // second, the first frames would get 1, 2 and 2, and sixty would still sum to 100.
    clock->Advance(TimeSpan(ticksAfter(frames + 1) - ticksAfter(frames)));
    ++frames;
    const auto start = ThreadTime();
    game->app.Frame(1.0f / kFrameRate);
    const std::chrono::duration<double> took = ThreadTime() - start;
    framesTime += took;
    slowestFrame = std::max(slowestFrame, took);
    if (options.afterFrame) options.afterFrame(frames);
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. Half a second
    // allows 30 frames; zero seconds tests once and plays none.
    for (int64_t left = std::llround(seconds * kFrameRate); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Session::Suspend(TimeSpan away) {
    game->app.SetInBackground(true);
    // The clock moves between the two calls, so the time away passes while the game is in the
    // background.
    clock->Advance(away);
    game->app.SetInBackground(false);
    Frame();
}

void Session::Restart(TimeSpan away) {
    Quit();
    clock->Advance(away);
    Start();
}

void Session::Quit() {
    if (game) game->app.Quit();
    // With the game gone, a second call does nothing, so the destructor may follow an explicit
    // Quit.
    game.reset();
}

void Session::Start() {
    // Each start plays differently, as the real game's do, yet the same for the same seed.
    const uint64_t seed = options.seed + (starts++ << 32);
    // The number of the start goes into the upper half of the seed: seed 1 gives 1 at first, then
    // 4294967297.
    game.emplace(Game::Options{options.contentFolder, seed, {options.userFolder, clock, Durability::Unsynced}});
    AppState<Background>().repeatable = true;
    game->app.Provide<AnalyticsService>(std::make_shared<EventRecorder>(AppService<AnalyticsService>(), events));
    ApplyAdScript();
    ApplyStoreScript();
    WatchCommits();
    Screen::Resize(options.size);
    Frame();
}

void Session::ApplyAdScript() {
    dynamic_cast<DesktopAds&>(AppService<AdService>()).script = adScript;
}

void Session::ApplyStoreScript() {
    dynamic_cast<DesktopStore&>(AppService<StoreService>()).script = storeScript;
}

void Session::WatchCommits() {
    dynamic_cast<DesktopSaveStore&>(AppService<SaveStore>()).beforeCommit = [this] {
        // The count is raised before it is compared, so it is at least 1 here and a dieAtCommit of
        // 0 never matches.
        if (++commits != dieAtCommit) return;
        // SIGKILL ends the process without flushing its streams, so output still buffered would be
        // lost.
        std::cout.flush();
        std::raise(SIGKILL);
    };
}

Renderer& Session::GetRenderer() {
    if (!renderer) renderer = std::make_unique<Renderer>(options.drawing);
    return *renderer;
}

int Session::Errors() const {
    return Log::ErrorCount() - errorsBefore;
}

}  // namespace velmora
