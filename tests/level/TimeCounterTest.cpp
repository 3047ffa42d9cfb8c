/*
 * Checks a counter that runs down or up over game time and reports through callbacks. The fixture
 * hooks up all three callbacks once and records what they deliver, Play lets time pass, and the
 * tests compare the records. Some tests replace a callback, which then no longer feeds its record.
 */
#include "level/timers/TimeCounter.h"

#include "engine/async/Routines.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TimeCounterTest : public EngineTest {
public:
    TimeCounterTest() {
        counter.OnStepCallBack([this](float value, float) { steps.push_back(value); })
            .OnComplete([this] { ++completions; })
            .OnSuspend([this](float remain) { suspensions.push_back(remain); });
    }

    TimeCounter counter;
    std::vector<float> steps, suspensions;
    int completions = 0;
};

TEST_F(TimeCounterTest, CountsBothWaysAndCompletesOnce) {
    // A time of zero completes within Start and reports no step.
    counter.SetTime(0).Start();
    EXPECT_EQ(completions, 1);
    counter.SetCountType(TimeCounter::CountType::PerSecond).SetTime(3).Start();
    Play(4);
    // Counting down from 3 gives 2, 1, 0 and counting up to 2 gives 1, 2. The doubled Start must
    // not double the steps or the completion.
    counter.SetDirection(TimeCounter::CountDirection::MinToMax).SetTime(2).Start().Start();
    Play(4);
    EXPECT_THAT(steps, ElementsAre(2, 1, 0, 1, 2));
    EXPECT_EQ(completions, 3);
}

TEST_F(TimeCounterTest, KeepsItsValueWhilePausedAndReportsItWhenStopped) {
    counter.SetTime(2).Start();
    Play(1);
    counter.Pause(true);
    Play(5);
    // One second leaves 1 of 2, the pause takes nothing, adding 5 makes 6, and two more seconds
    // leave the 4 that Stop(true) reports.
    counter.AddTime(5);
    Routines::ResumeAll();
    Play(2);
    counter.Stop(true);
    Play(6);
    EXPECT_THAT(suspensions, ElementsAre(testing::FloatNear(4, 0.05f)));
    EXPECT_EQ(completions, 0);
}

TEST_F(TimeCounterTest, DoesNotCompleteAfterItsObjectIsHiddenOrItsLastStepStopsIt) {
    SceneObject& object = SceneObject::Create("ring");
    counter.SetTaggedObject(&object).SetTime(1).Start();
    // Hiding the object ends the count for good; showing it again doesn't revive it.
    object.SetActive(false);
    object.SetActive(true);
    Play(2);
    // Half a frame makes the first step also the last, so Stop inside the callback has to prevent
    // the completion due right after it.
    counter.SetTime(kFrame / 2).OnStepCallBack([this](float, float) { counter.Stop(false); }).Start();
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(suspensions.empty());
}

TEST_F(TimeCounterTest, ACountStartedByTheCompletionCanBeStopped) {
    // With 0 the completion runs inside Start, with 0.5 during a later frame. In both cases it
    // replaces itself and starts a new count, which must still be running after one second and
    // obey Stop.
    for (const float first : {0.0f, 0.5f}) {
        counter.SetTime(first).OnComplete([this] { counter.SetTime(2).OnComplete([this] { ++completions; }).Start(); });
        counter.Start();
        Play(1);
        EXPECT_TRUE(counter.IsRunning());
        counter.Stop(false);
        Play(3);
    }
    EXPECT_EQ(completions, 0);
}

}  // namespace

}  // namespace velmora
