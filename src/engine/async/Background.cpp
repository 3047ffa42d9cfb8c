/*
 * Runs work on a separate thread while the awaiting routine checks once a frame whether it is
 * done. A shared future carries completion, or the exception, back to the main thread.
 */
#include "engine/async/Background.h"

#include "engine/async/Wait.h"
#include "engine/core/Application.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kQuitPatience(200);

bool IsReady(const std::shared_future<void>& done) {
    return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Background::~Background() {
    for (Job& job : jobs) job.thread.request_stop();
    // One deadline serves all jobs, so quitting waits about 200 ms in total, not for each.
    const auto deadline = std::chrono::steady_clock::now() + kQuitPatience;
    for (Job& job : jobs) {
        // A jthread joins when it is destroyed, so one that is still busy must be detached or
        // quitting would wait for it.
        if (job.done.wait_until(deadline) != std::future_status::ready) job.thread.detach();
    }
}

Task Background::Await(std::function<void(std::stop_token)> work) {
    Background& background = AppState<Background>();
    std::erase_if(background.jobs, [](const Job& job) { return IsReady(job.done); });

    std::packaged_task<void(std::stop_token)> task(std::move(work));
    const std::shared_future<void> done = task.get_future();
    background.jobs.push_back({std::jthread(std::move(task)), done});
    // At least one frame always passes. With repeatable set the loop ends there, and get below
    // blocks until the work is done.
    do {
        co_await NextFrame();
    } while (!background.repeatable && !IsReady(done));
    done.get();
}

}  // namespace velmora
