/*
 * Runs one track's clocks and blends its entries into a pose. `playing` ends with the current
 * entry, and the older ones before it stay only until a newer one has fully mixed in; `queued`
 * holds those still to come. `Advance` moves them all and hands over to the queue when the current
 * entry ends, and `Apply` then lays them over the pose from oldest to newest.
 */
#include "engine/skeleton/Track.h"

#include <cmath>

namespace velmora {

TrackEntryPtr Track::MakeEntry(const RigAnimation* animation, bool loop, float mix) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    if (animation) entry->name = animation->name;
    entry->loop = loop;
    entry->mix = mix;
    return entry;
}

TrackEntryPtr Track::Set(const RigAnimation* animation, bool loop, float mix) {
    DropQueue();
    Begin(MakeEntry(animation, loop, mix));
    return playing.back();
}

TrackEntryPtr Track::Queue(const RigAnimation* animation, bool loop, float mix) {
    const bool isOver = playing.empty() || (playing.back()->complete && !playing.back()->loop);
    if (isOver && queued.empty()) return Set(animation, loop, mix);
    return queued.emplace_back(MakeEntry(animation, loop, mix));
}

void Track::Clear() {
    DropQueue();
    // The older entries were marked when `Begin` put a newer one after them, so only the last is
    // left to mark.
    if (!playing.empty()) playing.back()->dropped = true;
    playing.clear();
}

void Track::DropQueue() {
    for (const TrackEntryPtr& entry : queued) entry->dropped = true;
    queued.clear();
}

void Track::Begin(TrackEntryPtr entry) {
    if (!playing.empty()) playing.back()->dropped = true;
    ForgetMixedOut();
    // One that has had no time to mix in never showed, and would pile up on a skeleton that stands still.
    if (playing.size() > 1 && playing.back()->age == 0) playing.pop_back();
    playing.push_back(std::move(entry));
}

void Track::ForgetMixedOut() {
    // Searches from the newest back for one that is fully mixed in, as it hides all before it.
    // With three entries of mix 0.2 and ages 0.9, 0.3 and 0.1, the second qualifies and only the
    // first goes.
    for (size_t i = playing.size(); i-- > 1;) {
        if (playing[i]->age < playing[i]->mix) continue;
        playing.erase(playing.begin(), playing.begin() + static_cast<ptrdiff_t>(i));
        break;
    }
}

bool Track::IsAtRest() const {
    if (playing.empty()) return true;
    const TrackEntry& entry = *playing.back();
    return entry.complete && !entry.loop && entry.age >= entry.mix && queued.empty();
}

bool Track::Step(TrackEntry& entry, float seconds, float& past) {
    entry.age += seconds;
    // The age has already grown by now, so a finished entry that holds its last pose can still
    // complete its mix.
    if (entry.complete && !entry.loop) return false;
    const float length = entry.animation ? entry.animation->length : entry.mix;
    entry.time += seconds * entry.speed;
    if (entry.time < length) return false;
    // In seconds of the track, not of the animation: a length of 1 passed at time 1.25 with speed
    // 2 leaves 0.125, which the next entry then scales by its own speed.
    past = entry.speed > 0 ? (entry.time - length) / entry.speed : 0;
    entry.time = entry.loop ? std::fmod(entry.time, length) : length;
    if (!entry.dropped) entry.complete = true;
    return true;
}

TrackEntryPtr Track::Advance(float seconds) {
    float past = 0;
    bool ended = false;
    // Each step overwrites `ended`, so only the current entry, which is last, can report an end or
    // start the queue.
    for (const TrackEntryPtr& entry : playing) ended = Step(*entry, seconds, past);
    TrackEntryPtr finished = ended ? playing.back() : nullptr;

    if (ended && !queued.empty()) {
        Begin(queued.front());
        queued.erase(queued.begin());
        playing.back()->time += past * playing.back()->speed;
    }
    ForgetMixedOut();
    return finished;
}

void Track::Apply(Pose& pose, Pose& below, Pose& target) const {
    if (playing.empty()) return;
    below = pose;
    for (const TrackEntryPtr& entry : playing) {
        // Each entry starts from the layers below, not from the blend so far, so an empty one
        // fades back to them.
        target = below;
        if (entry->animation) entry->animation->Apply(entry->time, target);
        // A mix of 0 fails the comparison and takes full weight, so nothing is divided by 0.
        pose.MixTowards(target, entry->age < entry->mix ? entry->age / entry->mix : 1);
    }
}

}  // namespace velmora
