/*
 * Moves one value or a tree of parts to a point in time. `Advance` and `Complete` feed `Seek`,
 * which picks the loop and reports progress; `Show` applies the eased value and seeks the parts,
 * which are timelines themselves. In one step, a part's callbacks therefore run before its
 * sequence's own.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Failure.h"

namespace velmora {
namespace {

/// Sixty frames of 1/60 s must make a second despite rounding.
constexpr double kSlack = 1e-4;

}  // namespace

void Timeline::Advance(double seconds) {
    elapsed += seconds;
    Seek(elapsed - delay);
}

void Timeline::Complete() {
    // A callback on the way may call this again.
    if (std::exchange(completing, true)) return;
    if (std::isfinite(Length())) Seek(Length() - delay);
    Kill();
}

void Timeline::Kill() {
    ended = true;
    for (const Part& part : parts) part.timeline->Kill();
}

void Timeline::Release() {
    ended = true;
    sequence = nullptr;
    begin = nullptr;
    apply = nullptr;
    onUpdate = onComplete = nullptr;
    for (const Part& part : std::exchange(parts, {})) part.timeline->Release();
}

void Timeline::Insert(double at, std::shared_ptr<Timeline> part) {
    part->sequence = this;
    // A part with delay 0.5 and duration 1, inserted at 2, starts at 2.5 and stretches the
    // sequence to at least 3.5.
    duration = std::max(duration, at + part->Length());
    const double start = at + part->delay;
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
}

double Timeline::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool Timeline::Moves(const Lifeline& object) const {
    return target == object ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.timeline->Moves(object); });
}

bool Timeline::HasLostOwner() const {
    return target.IsCut() || std::ranges::any_of(owners, &Lifeline::IsCut) || (sequence && sequence->HasLostOwner());
}

void Timeline::Seek(double to) {
    const double end = Length() - delay;
    // Snapping to the exact end lets the tests for `to == end` below work on rounded sums.
    to = to < -kSlack ? kBeforeStart : to >= end - kSlack ? end : std::max(to, 0.0);
    if (to == time || HasEnded()) return;
    const bool forwards = to > std::exchange(time, to);

    const bool isInside = to > 0 && duration > 0;
    int64_t wantedLoop = isInside ? static_cast<int64_t>(to / duration) : 0;
    // With duration 2 and 3 loops, 6 / 2 would give loop 3, while the last one is 2.
    if (to == end) wantedLoop = loops - 1;

    // Loops that a long frame passes over are still played out, so that no callback of a sequence is lost.
    while (loop != wantedLoop && !ended) {
        Show(forwards != IsBackwards() ? duration : 0);
        loop += forwards ? 1 : -1;
        // Rewinds the parts, so that they can play again.
        if (loopType == LoopType::Restart && forwards) Show(kBeforeStart);
    }
    const double within = to == end ? duration : loop == 0 ? to : to - static_cast<double>(loop) * duration;
    // In a yoyo of duration 2, the time 2.5 is 0.5 into loop 1 and shows 1.5.
    Show(IsBackwards() ? duration - within : within);

    if (to >= 0 && !ended) Call(onUpdate);
    if (to != end || HasEnded()) return;
    // Set before the callback, which so finds the timeline completed. A part is not killed, as its
    // sequence may still rewind it.
    completed = true;
    if (!sequence) Kill();
    Call(onComplete);
}

void Timeline::Show(double at) {
    if (HasEnded()) return;
    // The start values are read once, when the delay is over, and later loops reuse them.
    if (begin && !apply && at >= 0) apply = begin();
    // A zero duration cannot be divided by, so the value jumps from 0 to 1 at the start.
    if (apply) apply(Evaluate(ease, duration > 0 ? static_cast<float>(at / duration) : at >= 0));

    // Backwards, the earliest part must have the last word.
    const bool forwards = at >= std::exchange(shown, at);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[forwards ? i : parts.size() - 1 - i];
        part.timeline->Seek(at - part.start);
    }
}

void Timeline::Call(const Action& callback) const {
    // A copy, as the callback may replace itself.
    if (callback && !HasLostOwner()) Isolated(Action(callback));
}

}  // namespace velmora
