/*
 * Threads draw indices from a shared counter until it runs out or one of them fails, so `work`
 * must bear being called from several threads at once.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace velmora {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            for (size_t index = next++; index < count && !failed; index = next++) work(index);
        } catch (...) {
            // Only the thread that flips `failed` writes `failure`, and it is read after the
            // joins, so it needs no lock.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. A count of 0 starts no threads.
    std::vector<std::thread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& thread : threads) thread = std::thread(run);
    for (auto& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora
