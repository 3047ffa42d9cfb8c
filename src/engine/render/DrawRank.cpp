/*
 * Ranks a canvas for sorting: a nested one takes all but its sort order from the outer rank,
 * whatever its own mode.
 */
#include "engine/render/DrawRank.h"

#include "engine/widgets/Canvas.h"

namespace velmora {

DrawRank DrawRank::Of(const Canvas& canvas, const std::optional<DrawRank>& outer) {
    if (outer) return {outer->onScreen, canvas.sortOrder, outer->nearness};
    const bool onScreen = canvas.mode == CanvasMode::Screen;
    return {onScreen, canvas.sortOrder, onScreen ? -canvas.planeDistance : -canvas.Object().WorldDepth()};
}

}  // namespace velmora
