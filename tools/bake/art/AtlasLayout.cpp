/*
 * Packs the sprites of an atlas onto as few tries of a page as needed, and describes the result as
 * JSON. Each sprite becomes a padded cell whose id is its index in the sprite list. `Pack` fills
 * one page at a time with the cells still left, and `SmallestPage` narrows a page as long as they
 * all fit.
 */
#include "bake/art/AtlasLayout.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace velmora {

namespace {

constexpr int kWidthStep = 128;

// Rounds up to even before padding both sides: 13 becomes 14 + 4 = 18. Even cells beside an even
// white block keep every origin even.
int CellSide(int size) {
    return size + size % 2 + 2 * AtlasLayout::kPadding;
}

/// Places as many of the cells as fit a page of this width.
AtlasLayout::Page FillPage(std::vector<stbrp_rect> cells, int width) {
    stbrp_context context;
    // One node for each unit of width, so the packer needn't round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, AtlasLayout::kPageSize, nodes.data(), width);
    stbrp_rect white{.w = AtlasLayout::kWhiteSize, .h = AtlasLayout::kWhiteSize};
    // Packed alone into the empty page, which puts it in the top-left corner; the cells then go
    // around it.
    stbrp_pack_rects(&context, &white, 1);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    AtlasLayout::Page page;
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        page.places.push_back({size_t(cell.id), cell.x + AtlasLayout::kPadding, cell.y + AtlasLayout::kPadding});
        page.width = std::max(page.width, cell.x + cell.w);
        page.height = std::max(page.height, cell.y + cell.h);
    }
    return page;
}

AtlasLayout::Page SmallestPage(const std::vector<stbrp_rect>& cells) {
    auto best = FillPage(cells, AtlasLayout::kPageSize);
    // The widest page can't hold everything, so a narrower one would only leave more for the next.
    if (best.places.size() < cells.size()) return best;
    for (int width = AtlasLayout::kPageSize - kWidthStep; width > 0; width -= kWidthStep) {
        auto page = FillPage(cells, width);
        if (page.places.size() < cells.size()) break;
        // Compares the area really covered, not the width tried.
        if (page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

}  // namespace

AtlasLayout AtlasLayout::Pack(const std::vector<SpriteSource>& sprites) {
    std::vector<stbrp_rect> cells;
    cells.reserve(sprites.size());
    for (const SpriteSource& sprite : sprites) {
        cells.push_back({.id = int(cells.size()), .w = CellSide(sprite.width), .h = CellSide(sprite.height)});
    }
    AtlasLayout layout;
    // Ends only if each page takes at least one cell, so neither side of a sprite may exceed
    // `kLargestSprite`: 2036 + 4 of padding + 8 of white is just 2048.
    while (!cells.empty()) {
        for (const Place& place : layout.pages.emplace_back(SmallestPage(cells)).places) {
            std::erase_if(cells, [&](const stbrp_rect& cell) { return size_t(cell.id) == place.sprite; });
        }
    }
    return layout;
}

std::string AtlasLayout::Index(const std::vector<SpriteSource>& sprites) const {
    std::vector<std::string> sizes, whites, entries(sprites.size());
    for (size_t page = 0; page < pages.size(); ++page) {
        sizes.push_back(fmt::format("[{}, {}]", pages[page].width, pages[page].height));
        // The middle of the white block, (4, 4), well away from its edges.
        whites.push_back(fmt::format("[{0}, {0}]", kWhiteSize / 2));
        for (const Place& place : pages[page].places) {
            const SpriteSource& sprite = sprites[place.sprite];
            const auto slice = sprite.slice ? fmt::format(R"(, "slice": [{}])", fmt::join(*sprite.slice, ", ")) : "";
            // Stored by sprite index, so the order doesn't depend on the packing.
            entries[place.sprite] =
                fmt::format(R"(    {:?}: {{"page": {}, "rect": [{}, {}, {}, {}], "pivot": [{:.6g}]{}}})", sprite.name,
                            page, place.x, place.y, sprite.width, sprite.height, fmt::join(sprite.pivot, ", "), slice);
        }
    }
    return fmt::format("{{\n  \"pages\": [{}],\n  \"white\": [{}],\n  \"sprites\": {{\n{}\n  }}\n}}\n",
                       fmt::join(sizes, ", "), fmt::join(whites, ", "), fmt::join(entries, ",\n"));
}

}  // namespace velmora
