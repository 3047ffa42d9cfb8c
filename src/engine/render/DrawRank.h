#pragma once

#include <compare>
#include <optional>

namespace velmora {

class Canvas;

/// What decides between things that sort against each other, for drawing and for touching. The lesser is behind;
/// between equals, the one earlier in the tree is.
struct DrawRank {
    /// `outer` is the rank of the canvas that it lies in, if any.
    static DrawRank Of(const Canvas& canvas, const std::optional<DrawRank>& outer);

    bool onScreen = false;
    int sortOrder = 0;
    /// The opposite of the depth or plane distance.
    float nearness = 0;

    auto operator<=>(const DrawRank&) const = default;
};

}  // namespace velmora
