/*
 * Gives the icon two cues, each a single animation that passes into the idle loop.
 */
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// The HUD's icon for a happy guest.
class HappyIconHandle : public Component {
public:
    void AppearIcon() { PlayThenIdle(appearAnim); }
    // Idle follows here too, so this alone does not hide the icon.
    void End() { PlayThenIdle(endAnim); }

private:
    void PlayThenIdle(std::string_view name);

    std::vector<Ref<Skeleton>> _skeletonGraphics;
    std::string appearAnim, idleAnim, endAnim;

    BOOST_DESCRIBE_CLASS(HappyIconHandle, (Component), (), (), (_skeletonGraphics, appearAnim, idleAnim, endAnim))
};

}  // namespace velmora
