/*
 * Checks that background work leaves the frames running, hands its result back on the main thread
 * and cannot hold up the end of the app. Latches keep the work waiting until the test lets it go,
 * which fixes the order of events.
 */
#include "engine/async/Background.h"

#include <latch>

#include "support/EngineTest.h"

namespace velmora {
namespace {

using BackgroundTest = EngineTest;

TEST_F(BackgroundTest, FramesGoOnUntilTheResultReachesTheMainThread) {
    std::latch gate(1);
    int result = 0;
    const RoutineHandle routine = Routines::Run([&]() -> Task {
        const auto mainThread = std::this_thread::get_id();
        result = co_await Background::Run<int>([&](auto) {
            gate.wait();
            return 5;
        });
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    Frames(3);
    EXPECT_EQ(result, 0);

    gate.count_down();
    while (routine.IsRunning()) Frames(1);
    EXPECT_EQ(result, 5);
}

TEST_F(BackgroundTest, QuittingAsksWorkToStopAndLeavesBehindWhatDoesNot) {
    const auto gate = std::make_shared<std::latch>(1);
    const auto stopped = std::make_shared<std::promise<bool>>();
    std::future<bool> wasAsked = stopped->get_future();
    Routines::Run([=]() -> Task {
        co_await Background::Run<int>([=](const std::stop_token& stop) {
            gate->wait();
            stopped->set_value(stop.stop_requested());
            return 0;
        });
    });
    // The work still waits at the gate, so this has to return without it. The latch and the
    // promise are shared because the work outlives the app.
    app.reset();
    gate->count_down();
    EXPECT_TRUE(wasAsked.get());
}

}  // namespace
}  // namespace velmora
