/*
 * Works out the box that a sprite covers around its pivot, then has the painter draw it whole,
 * sliced or in repeated parts. Flipping is a transform about the pivot, so the box itself ignores
 * it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace velmora {

Rect SpriteRenderer::Bounds() const {
    const Vec2 full = glm::mix(sprite.Size(), size, glm::greaterThan(size, Vec2(0)));
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    return {-full * pivot, full * (1.0f - pivot)};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (Bounds().IsEmpty()) return;
    const Affine flip = Affine::From(Vec2(0), 0, {flipX ? -1 : 1, flipY ? -1 : 1});
    if (sprite && (tiled || textureOffset != Vec2(0))) return DrawRepeated(painter, flip);
    if (size != Vec2(0)) return painter.DrawSliced(sprite, Bounds(), {}, flip);
    painter.DrawSprite(sprite, Bounds(), {}, flip);
}

void SpriteRenderer::DrawRepeated(Painter& painter, const Affine& flip) const {
    const Rect bounds = Bounds();
    const Vec2 tile = tiled ? sprite.Size() : bounds.Size();
    // `fract` brings any offset into 0 to 1, so the first tile starts at most one tile early. With
    // a tile of 16, bounds from 0 to 40 and an offset of 0.25, it starts at -4, and 3 tiles cover
    // the rest.
    const Vec2 start = bounds.min - glm::fract(textureOffset) * tile;
    const glm::ivec2 count(glm::ceil((bounds.max - start) / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect whole{start + Vec2(x, y) * tile, start + Vec2(x + 1, y + 1) * tile};
            const Rect seen = whole.Intersection(bounds);
            painter.DrawSpritePart(sprite, {(seen.min - whole.min) / tile, (seen.max - whole.min) / tile}, seen, {},
                                   flip);
        }
    }
}

}  // namespace velmora
