#pragma once

#include "engine/widgets/Layout.h"

namespace velmora {

/// Gives its object the size that its text or layout group prefers.
class SizeFitter : public Layout {
public:
    bool fitWidth = true, fitHeight = true;
    Vec2 minSize{0};
    /// Beyond this a text wraps; no limit when zero.
    float maxWidth = 0;

private:
    void ApplySize() override;

    BOOST_DESCRIBE_CLASS(SizeFitter, (Layout), (fitWidth, fitHeight, minSize, maxWidth), (), ())
};

}  // namespace velmora
