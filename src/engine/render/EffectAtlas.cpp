/*
 * Packs copies left to right on shelves, opens a new page when the newest is full, and remembers
 * each copy by sprite and kind so that a repeated request gets the same place.
 */
#include "engine/render/EffectAtlas.h"

#include <utility>

namespace velmora {
namespace {

constexpr float kPageSize = 640;

}  // namespace

EffectAtlas::Copy EffectAtlas::Get(Sprite sprite, CopyKind kind) {
    const std::pair key(sprite.operator->(), kind);
    if (const auto found = copies.find(key); found != copies.end()) return found->second;

    // Even measures land on whole pixels at every density.
    const Vec2 size = glm::ceil(sprite.Size() / 2.0f) * 2.0f + 2 * kMargin;
    // A 31 by 20 sprite takes 36 by 24 here: 32 by 20 after rounding up, plus the margin on both
    // sides.
    Page& page = PageWithRoom(size);
    const Vec2 corner = page.cursor + kMargin;
    page.cursor.x += size.x;
    page.shelfHeight = std::max(page.shelfHeight, size.y);
    page.copies.push_back({sprite, kind, &page.atlas, {corner, corner + sprite.Size()}});
    return copies[key] = page.copies.back();
}

const std::vector<EffectAtlas::Copy>* EffectAtlas::CopiesOn(const AtlasPage& page) const {
    for (const Page& own : pages) {
        if (&own.atlas == &page) return &own.copies;
    }
    return nullptr;
}

// Only the newest page is tried. Adding to the deque leaves older pages where they are, so the
// page pointers held by copies stay valid.
EffectAtlas::Page& EffectAtlas::PageWithRoom(Vec2 size) {
    if (!pages.empty()) {
        Page& page = pages.back();
        if (page.cursor.x + size.x > page.atlas.size.x)
            page.cursor = {0, page.cursor.y + std::exchange(page.shelfHeight, 0.0f)};
        if (glm::all(glm::lessThanEqual(page.cursor + size, page.atlas.size))) return page;
    }
    pages.push_back({.atlas = {.size = glm::max(size, Vec2(kPageSize))}});
    return pages.back();
}

}  // namespace velmora
