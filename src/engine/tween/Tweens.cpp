/*
 * Holds the running timelines and moves them on once per Step, handing callers Tween handles
 * rather than the timelines themselves. Start adds to the shared list in the application state.
 * The calls that pause, resume, kill or ask go through Where, which gathers matching handles into
 * a vector of its own, so the list may grow while they act on the result. An ended timeline stays
 * listed until the sweep at the end of Step.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

void End(const std::vector<Tween>& tweens, bool complete) {
    std::ranges::for_each(tweens, complete ? &Tween::Complete : &Tween::Kill);
}

}  // namespace

Tweens::~Tweens() {
    for (const auto& timeline : timelines) timeline->Release();
}

Tween Tweens::Start(const Tracked* target, float seconds, Timeline::Begin begin) {
    ++AppState<Tweens>().started;
    const auto& timeline = AppState<Tweens>().timelines.emplace_back(std::make_shared<Timeline>());
    timeline->target = Lifeline(target);
    // A negative time counts as 0.
    timeline->duration = std::max(0.0f, seconds);
    timeline->begin = std::move(begin);
    timeline->madeInFrame = Time::FrameCount();
    return Tween(timeline);
}

uint64_t Tweens::StartedCount() {
    return AppState<Tweens>().started;
}

void Tweens::PauseAll() {
    std::ranges::for_each(All(), &Tween::Pause);
}

void Tweens::ResumeAll() {
    std::ranges::for_each(All(), &Tween::Resume);
}

void Tweens::KillAll(bool complete) {
    End(All(), complete);
}

void Tweens::Pause(const Tracked* target) {
    std::ranges::for_each(Of(target), &Tween::Pause);
}

void Tweens::Resume(const Tracked* target) {
    std::ranges::for_each(Of(target), &Tween::Resume);
}

void Tweens::Kill(const Tracked* target, bool complete) {
    End(Of(target), complete);
}

bool Tweens::IsTweening(const Tracked* target) {
    return !Of(target).empty();
}

void Tweens::PauseId(int id) {
    std::ranges::for_each(WithId(id), &Tween::Pause);
}

void Tweens::ResumeId(int id) {
    std::ranges::for_each(WithId(id), &Tween::Resume);
}

void Tweens::KillId(int id, bool complete) {
    End(WithId(id), complete);
}

bool Tweens::IsTweeningId(int id) {
    return !WithId(id).empty();
}

// A tween started in this frame, even by a callback inside this loop, is passed over and first
// advances in the next one.
void Tweens::Step() {
    const int64_t frame = Time::FrameCount();
    const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();

    // By index, as callbacks add to the list.
    for (size_t i = 0; i < timelines.size(); ++i) {
        // Refers to the timeline itself, not to its slot in the list, because a callback that
        // starts a tween may make the vector move its slots.
        Timeline& timeline = *timelines[i];
        if (timeline.sequence || timeline.paused || timeline.madeInFrame == frame) continue;
        bool advanced = false;
        Isolated([&] {
            timeline.Advance(timeline.ignoresTimeScale ? unscaledDelta : delta);
            advanced = true;
        });
        // Still false when Advance did not return normally. Killing the timeline keeps the same
        // failure from coming back each frame.
        if (!advanced) timeline.Kill();
    }
    std::erase_if(timelines, [](const std::shared_ptr<Timeline>& timeline) {
        // A timeline that has become part of a sequence leaves this list without Release, unlike
        // one that has ended.
        if (timeline->sequence) return true;
        if (!timeline->HasEnded()) return false;
        timeline->Release();
        return true;
    });
}

std::vector<Tween> Tweens::Where(const std::function<bool(const Timeline&)>& matches) {
    std::vector<Tween> found;
    for (const auto& timeline : AppState<Tweens>().timelines) {
        // An independent timeline is out of reach of PauseAll, KillAll and the rest, though Step
        // still advances it.
        if (timeline->sequence || timeline->independent) continue;
        if (!timeline->HasEnded() && matches(*timeline)) found.emplace_back(timeline);
    }
    return found;
}

std::vector<Tween> Tweens::All() {
    return Where([](const Timeline&) { return true; });
}

std::vector<Tween> Tweens::Of(const Tracked* target) {
    // A target that is no longer alive matches nothing.
    return Where([life = Lifeline(target)](const Timeline& line) { return life.IsAlive() && line.Moves(life); });
}

std::vector<Tween> Tweens::WithId(int id) {
    return Where([id](const Timeline& line) { return line.id == id; });
}

}  // namespace velmora
