#pragma once

#include <string>
#include <vector>

#include "bake/art/SpriteSource.h"

namespace velmora {

/// Where the sprites of one atlas lie on its pages, in art pixels from the top-left. Every origin and page size is
/// even, so that it falls on a whole texel at one and a half times the density.
struct AtlasLayout {
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;
    static constexpr int kWhiteSize = 8;  ///< The side of the white block in each page's top-left corner.
    static constexpr int kLargestSprite = kPageSize - kWhiteSize - 2 * kPadding;

    struct Place {
        size_t sprite;
        int x;
        int y;
    };
    struct Page {
        int width = kWhiteSize;
        int height = kWhiteSize;
        std::vector<Place> places;
    };

    static AtlasLayout Pack(const std::vector<SpriteSource>& sprites);

    /// The JSON index that the game reads.
    std::string Index(const std::vector<SpriteSource>& sprites) const;

    std::vector<Page> pages;
};

}  // namespace velmora
