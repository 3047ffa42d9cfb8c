/*
 * Sets a pose to an animation's state at a given time: values between two keys are eased, while
 * shown attachments switch at their keys.
 */
#include "engine/skeleton/RigAnimation.h"

namespace velmora {
namespace {

/// The last key at or before `time`, else the first.
template <class T>
size_t KeyAt(const RigAnimation::Channel<T>& channel, float time) {
    // Relies on the channel having a key; the result is an index even when that first key is still
    // ahead.
    size_t index = 0;
    while (index + 1 < channel.keys.size() && channel.keys[index + 1].time <= time) ++index;
    return index;
}

template <class T>
T Sample(const RigAnimation::Channel<T>& channel, float time) {
    const size_t index = KeyAt(channel, time);
    const auto& from = channel.keys[index];
    if (index + 1 == channel.keys.size()) return from.value;
    const auto& to = channel.keys[index + 1];
    // The later key's ease shapes the way to it. With keys at 1 and 3 seconds, time 2 gives a
    // share of 0.5 before easing.
    return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

}  // namespace

void RigAnimation::Apply(float time, Pose& pose) const {
    for (const auto& channel : moves) pose.bones[channel.target].move = Sample(channel, time);
    for (const auto& channel : turns) pose.bones[channel.target].turn = Sample(channel, time);
    for (const auto& channel : scales) pose.bones[channel.target].scale = Sample(channel, time);
    for (const auto& channel : colors) pose.slots[channel.target].color = Sample(channel, time);
    for (const auto& channel : shows) {
        // A reference, since the pose keeps a view of the key's string; the animation must outlive
        // that view.
        const auto& key = channel.keys[KeyAt(channel, time)];
        // Before the first key, the pose keeps what it already shows.
        if (key.time <= time) pose.slots[channel.target].show = key.value;
    }
}

}  // namespace velmora
