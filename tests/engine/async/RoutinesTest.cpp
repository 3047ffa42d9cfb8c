/*
 * Counts frames in endless coroutines to see which of them still run after a pause, a kill or a
 * change to their object. The component starts the same counter in three ways, and the tests
 * compare the counts after a known number of frames. Short tasks cover waits, returned values and
 * failures.
 */
#include "engine/async/Routines.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

struct Worker : Component {
    Task Count(int* frames) {
        for (;;) {
            co_await NextFrame();
            ++*frames;
        }
    }
    TaskOf<int> Answer() {
        co_await Seconds(1);
        co_return 42;
    }
};

struct RoutinesTest : EngineTest {
    Worker& worker = SceneObject::Create("worker").Add<Worker>();
    int scheduled = 0, onObject = 0, plain = 0;

    void StartOneOfEach() {
        worker.StartRoutine(worker.Count(&scheduled));
        worker.StartOnObject(worker.Count(&onObject));
        worker.StartTask(worker.Count(&plain));
    }
    std::array<int, 3> Counts() const { return {scheduled, onObject, plain}; }
};

TEST_F(RoutinesTest, EachKindEndsOrPausesOnlyByItsOwnRule) {
    StartOneOfEach();
    // This holds what StartRoutine began before it and nothing else: after two frames the counts
    // are 0, 2 and 2, and a routine started during the pause runs.
    Routines::PauseAll();
    int startedInPause = 0;
    worker.StartRoutine(worker.Count(&startedInPause));
    Frames(2);
    EXPECT_EQ(Counts(), (std::array{0, 2, 2}));
    EXPECT_EQ(startedInPause, 2);

    Routines::ResumeAll();
    // Switching the object off ends the StartOnObject counter for good, so it stays at 2 while the
    // others gain a frame. Destroying the object stops those as well.
    worker.Object().SetActive(false);
    worker.Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(Counts(), (std::array{1, 2, 3}));

    worker.Object().Destroy();
    Frames(2);
    EXPECT_EQ(Counts(), (std::array{1, 2, 3}));
}

TEST_F(RoutinesTest, ARoutineMayKillAllFromInside) {
    std::string steps;
    worker.StartRoutine([&]() -> Task {
        co_await NextFrame();
        // The killed routine runs on to its next co_await and ends there, although that condition
        // already holds. It was started first, so the kill comes before the scheduled counter's
        // first step, and that count stays 0.
        Routines::KillAll();
        steps += "killed ";
        co_await Until([] { return true; });
        steps += "went on";
    });
    StartOneOfEach();
    Frames(3);

    EXPECT_EQ(steps, "killed ");
    EXPECT_EQ(Counts(), (std::array{0, 3, 3}));
}

TEST_F(RoutinesTest, TagsReachOnlyTheirOwn) {
    int tagged = 0;
    const RoutineHandle handle = worker.StartRoutine(worker.Count(&tagged), "clock");
    StartOneOfEach();
    Routines::Pause("clock");
    Frames(1);
    Routines::Resume("clock");
    Frames(1);
    Routines::Kill("clock");
    Frames(1);

    EXPECT_EQ(tagged, 1);
    EXPECT_EQ(scheduled, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutinesTest, WaitsFollowTheTimeScaleAndHandBackValues) {
    int answer = 0;
    Time::SetScale(0.5f);
    Routines::Run([&]() -> Task { answer = co_await worker.Answer(); });
    // At half speed a wait of one second takes 120 frames instead of 60.
    Frames(119);
    EXPECT_EQ(answer, 0);
    Frames(1);
    EXPECT_EQ(answer, 42);
}

TEST_F(RoutinesTest, AwaitingATaskOfADestroyedObjectEndsTheRoutine) {
    int answer = 0;
    // The worker did not start this routine, yet it ends with the worker because it awaits one of
    // the worker's tasks.
    const RoutineHandle handle = Routines::Run([&]() -> Task { answer = co_await worker.Answer(); });
    worker.Object().Destroy();
    Play(2);

    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutinesTest, AFailureIsLoggedAndEndsOnlyItsOwnRoutine) {
    std::vector<Task> tasks;
    tasks.emplace_back([]() -> Task { co_await Seconds(0.5f); });
    tasks.emplace_back([]() -> Task {
        co_await NextFrame();
        // The empty Ref fails after one frame, but the group waits for its half-second task too:
        // it still runs after 20 frames and is over by 40.
        Ref<Worker>()->SetEnabled(false);
    });
    const RoutineHandle handle = Routines::Run(WhenAll(std::move(tasks)));
    StartOneOfEach();
    Frames(20);
    EXPECT_TRUE(handle.IsRunning());
    Frames(20);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(scheduled, 40);
}

}  // namespace
}  // namespace velmora
