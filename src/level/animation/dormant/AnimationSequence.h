#pragma once

#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// Queues every pairing of two lists of animations on the skeleton of its object.
class AnimationSequence : public Component {
public:
    void Te() {
        for (const std::string& first : animStrTrack1) {
            for (const std::string& second : animStrTrack2) {
                anim->QueueAnimation(1, second, false);
                anim->QueueAnimation(0, first, false);
            }
        }
    }

private:
    void OnStart() override { anim = Object().Get<Skeleton>(); }

    Ref<Skeleton> anim;
    std::vector<std::string> animStrTrack1, animStrTrack2, animStrTrack3;

    BOOST_DESCRIBE_CLASS(AnimationSequence, (Component), (), (), (animStrTrack1, animStrTrack2, animStrTrack3))
};

}  // namespace velmora
