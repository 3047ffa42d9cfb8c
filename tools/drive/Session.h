#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "drive/EventRecorder.h"
#include "engine/core/Math.h"
#include "engine/render/Window.h"
#include "platform/ManualClock.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"

namespace velmora {

class Renderer;

/// The real game without a window, on a clock that moves with its frames, across any number of restarts.
class Session {
public:
    static constexpr int kFrameRate = 60;

    struct Options {
        std::filesystem::path userFolder;
        std::filesystem::path contentFolder = Game::InstalledContent();
        uint64_t seed = 1;
        DateTime now{2026, 3, 2, 9};
        Vec2 size{1280, 720};
        /// What draws the frames, from the first one drawn.
        Window::Unseen drawing = Window::Unseen::Graphics;
        /// Called after each frame with its number, counted from 1.
        std::function<void(int64_t)> afterFrame;
    };

    explicit Session(Options options);
    ~Session();

    void Frame();
    void Wait(double seconds);
    /// Plays frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// To the background and back, that much later.
    void Suspend(TimeSpan away);
    /// Quits, and starts again at the splash that much later.
    void Restart(TimeSpan away = {});
    /// The two halves of a restart, for whoever changes the user folder in between.
    void Quit();
    void Start();

    /// Made on first use, so that a run which never draws loads no picture.
    Renderer& GetRenderer();

    /// Frames played since this was made.
    int64_t Frames() const { return frames; }

    /// The processor's time in `Frame`, all told and in the slowest one, for measuring. Either may be set back to zero.
    std::chrono::duration<double> framesTime{}, slowestFrame{};

    /// Error lines logged since this was made.
    int Errors() const;

    Options options;
    const std::shared_ptr<ManualClock> clock;
    /// What videos do, in this run and the next ones: unseen, they are watched to the end unless told otherwise.
    AdScript adScript = AdScript::Reward;
    void ApplyAdScript();
    /// What the store does, in this run and the next ones: unseen, each purchase is paid unless told otherwise.
    StoreScript storeScript = StoreScript::Buy;
    void ApplyStoreScript();
    void WatchCommits();
    /// The analytics events that the `events` command has not yet taken.
    std::vector<RecordedEvent> events;
    /// How many tweens had been started at the last `tweens` command.
    uint64_t tweensSeen = 0;

    /// Commits of the save since the last `crashpoint`, in this run and the next ones.
    int64_t commits = 0;
    /// The commit at which the process is killed, as a power cut would stop it; 0 for none.
    int64_t dieAtCommit = 0;

private:
    const int errorsBefore;
    uint64_t starts = 0;
    int64_t frames = 0;
    std::optional<Game> game;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace velmora
