/*
 * Sizes an object to what its content prefers, width first, because a wrapped text's height
 * depends on it.
 */
#include "engine/widgets/SizeFitter.h"

#include "engine/text/TextLayout.h"

namespace velmora {

void SizeFitter::ApplySize() {
    Vec2 size = Object().Size();
    if (fitWidth) {
        const float limit = maxWidth > 0 ? maxWidth : kAnyWidth;
        // The minimum wins over a smaller limit.
        size.x = std::max(std::min(PreferredSizeOf(Object(), limit).x, limit), minSize.x);
    }
    if (fitHeight) size.y = std::max(PreferredSizeOf(Object(), size.x).y, minSize.y);
    Resize(Object(), size);
}

}  // namespace velmora
