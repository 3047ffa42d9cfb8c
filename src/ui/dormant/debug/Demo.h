/*
 * Starts a looping animation on the chosen track of a character, and blends track 1 out to an
 * empty one.
 */
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// Tries out one animation on a character.
class Demo : public Component {
public:
    // The last argument makes it loop.
    void Play() { character->SetAnimation(track, animation, true); }
    void ClearTrack() { character->SetEmptyAnimation(1, kMix); }

private:
    static constexpr float kMix = 0.2f;

    Ref<Skeleton> character;
    size_t track = 0;
    std::string animation;

    BOOST_DESCRIBE_CLASS(Demo, (Component), (), (), (character, track, animation))
};

}  // namespace velmora
