/*
 * Settles how long tracks and clips last, rejects looping clips that cannot work, and reads a clip
 * table in place or by path.
 */
#include "engine/widgets/AnimationClip.h"

namespace velmora {

float AnimationTrack::End() const {
    float end = 0;
    boost::mp11::mp_for_each<FieldsOf<AnimationTrack>>(
        [&](auto field) { end = std::max(end, (this->*field.pointer).End()); });
    return end;
}

void AnimationClip::Check(const ContentNode& at) {
    // A longer length from content stands; a shorter one is raised, so 1 with a last key at 1.5
    // becomes 1.5.
    for (const auto& [name, track] : tracks) length = std::max(length, track.End());
    if (loop && length == 0) at.Fail("a looping clip needs a length");
    if (loop && !next.empty()) at.Fail("nothing can follow a looping clip");
}

void ReadValue(const ContentNode& node, AnimationClips& clips) {
    if (node.IsString()) return ReadValue(node, clips.table);
    clips.table = Asset(Read<AnimationClips::Table>(node));
}

}  // namespace velmora
