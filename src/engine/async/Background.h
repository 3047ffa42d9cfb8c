#pragma once

#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/async/Task.h"

namespace velmora {

/// Runs slow work on a thread of its own and hands the result to the main thread. Quitting asks the work to stop and
/// leaves it behind if it does not, so it must own all that it uses and never touch the application.
class Background {
public:
    ~Background();

    /// Gives what `work` returns or throws, in the next frame at the earliest.
    template <class T>
    static TaskOf<T> Run(std::function<T(std::stop_token)> work) {
        const auto result = std::make_shared<std::optional<T>>();
        co_await Await([result, work = std::move(work)](std::stop_token stop) { *result = work(std::move(stop)); });
        co_return std::move(**result);
    }

    /// Makes the next frame wait for the work, so that a run does not depend on the machine's speed.
    bool repeatable = false;

private:
    struct Job {
        std::jthread thread;
        std::shared_future<void> done;
    };

    static Task Await(std::function<void(std::stop_token)> work);

    std::vector<Job> jobs;
};

}  // namespace velmora
