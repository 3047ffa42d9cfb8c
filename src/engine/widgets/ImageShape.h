#pragma once

#include <vector>

#include "engine/widgets/Image.h"

/// What an `Image` covers, apart from how it is painted. Places in the sprite are shares of it, from its bottom left.
namespace velmora {

/// A part of the sprite and where it is shown.
struct ImagePatch {
    Rect place, part;
};

/// The whole picture as the image's `fit` puts it in its rectangle.
ImagePatch FittedPatch(const Image& image);

/// The picture, sliced and cut down to its bar fill.
std::vector<ImagePatch> ImagePatches(const Image& image);

/// The rim of a ring fill, as shares of the fitted patch: a fan around the middle.
std::vector<Vec2> RingRim(const Image& image);

}  // namespace velmora
