/*
 * Blends one pose into another in place, entry by entry, so both must come from the same rig.
 */
#include "engine/skeleton/Pose.h"

namespace velmora {

void Pose::MixTowards(const Pose& other, float share) {
    for (size_t i = 0; i < bones.size(); ++i) {
        // For example, a turn of 0 towards 40 with a share of 0.25 becomes 10.
        const BonePose &from = bones[i], &to = other.bones[i];
        bones[i] = {Lerp(from.move, to.move, share), Lerp(from.turn, to.turn, share),
                    Lerp(from.scale, to.scale, share)};
    }
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = {other.slots[i].show, Lerp(slots[i].color, other.slots[i].color, share)};
}

}  // namespace velmora
