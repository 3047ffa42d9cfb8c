/*
 * Records what a drawable draws as pieces in screen points, then tints and clips them and hands
 * them to the draw list. `Paint` sets the item first, because the Draw functions take their
 * transform from it and only append to `pieces`. Emission waits until the drawable is done, since
 * the visibility test and the effects need the bounds of all its pieces together. `lastPage`
 * outlives an item, so flat colour can join the batch of a sprite drawn before it.
 */
#include "engine/render/Painter.h"

#include "engine/core/Failure.h"

namespace velmora {
namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};

}  // namespace

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color color, const Affine& place) {
    AddQuad(sprite, nullptr, kWhole, rect, color, place);
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& part, const Rect& rect, Color color, const Affine& place) {
    AddQuad(sprite, nullptr, part, rect, color, place);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Color color, const Affine& place, float borderScale) {
    if (!sprite) return FillRect(rect, color, place);
    const Vec2 low = sprite->sliceLeftBottom, high = sprite->sliceRightTop;
    // Each axis shrinks its borders on its own when they do not fit: borders of 10 and 10 across a
    // width of 12 get a scale of 0.6, so they meet at 6 and the middle column collapses. The tiny
    // minimum keeps a sprite without borders from dividing by zero.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, Vec2(1e-3f)));
    const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 shares[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            if (!cell(points).IsEmpty()) DrawSpritePart(sprite, cell(shares), cell(points), color, place);
        }
    }
}

void Painter::DrawTriangles(Sprite sprite, std::span<const PaintVertex> vertices) {
    // One or two vertices left over at the end are ignored. Unlike quads, triangles are not
    // snapped to whole pixels.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        Piece& piece = pieces.emplace_back(sprite, nullptr);
        for (const PaintVertex& vertex : vertices.first(3))
            piece.shape.push_back({item.toScreen.Point(vertex.position), vertex.share, vertex.color});
    }
}

void Painter::DrawPixels(PixelPage& page, const Rect& area, const Rect& rect, Color color, const Affine& place) {
    const Vec2 size(page.Width(), page.Height());
    // Page rows count from the top while `rect` points up, so the vertical ends are swapped here.
    // Sprites are flipped in `Emit` instead.
    AddQuad({}, &page, {area.At({0, 1}) / size, area.At({1, 0}) / size}, rect, color, place);
}

void Painter::AddQuad(Sprite sprite, PixelPage* page, const Rect& uv, const Rect& rect, Color color,
                      const Affine& place) {
    if (color.a <= 0) return;
    const Affine toScreen = item.toScreen * place;
    // An upright piece maps each edge to one coordinate, so that rounding it keeps the piece a box.
    const bool snap = wholePixels && toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    Piece& piece = pieces.emplace_back(sprite, page);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 at = toScreen.Point(rect.At(corner));
        piece.shape.push_back({snap ? glm::round(at) : at, uv.At(corner), color});
    }
    // Rounded to no width or no height, it covers no pixel.
    if (snap && BoundsOf(piece.shape).IsEmpty()) pieces.pop_back();
}

void Painter::Paint(const DrawItem& next) {
    item = next;
    // A mask's edge then falls on the same pixel as the edge of a piece that meets it.
    item.clip = {glm::round(next.clip.min), glm::round(next.clip.max)};
    wholePixels = item.drawable->OnWholePixels();
    pieces.clear();
    Isolated([&] { item.drawable->Draw(*this); });
    if (pieces.empty()) return;

    const Color tint = item.drawable->color.WithAlpha(item.drawable->color.a * item.alpha);
    Rect whole = BoundsOf(pieces.front().shape);
    for (Piece& piece : pieces) {
        for (Corner& corner : piece.shape) corner.color = corner.color * tint;
        whole = whole.Union(BoundsOf(piece.shape));
    }
    // Leaving here also spares the effect atlas from laying out copies for an item that cannot be
    // seen.
    if (!whole.Overlaps(item.clip)) return;

    const bool plain = !item.drawable->effect.ChangesAnything();
    for (Piece& piece : pieces) plain ? EmitPlain(piece) : EmitWithEffect(piece, whole);
    list.EndRun();
}

void Painter::EmitPlain(Piece& piece) {
    if (piece.sprite) {
        lastPage = piece.sprite->page;
        Emit(piece.shape, *lastPage, piece.sprite->area);
    } else if (!piece.page && lastPage) {
        // With the same point on every corner, clipping cannot move the shape off the white spot.
        for (Corner& corner : piece.shape) corner.uv = lastPage->white / lastPage->size;
        Clip(piece.shape, item.clip);
        list.Add(piece.shape, {.atlas = lastPage}, 0);  // Any density will do.
    } else {
        // Reached with a pixel page, or with flat colour while `lastPage` is still unset, in which
        // case `pixels` is null.
        Emit(piece.shape, {.pixels = piece.page});
    }
}

void Painter::Emit(Polygon& shape, const AtlasPage& page, const Rect& area) {
    // Shares count upwards and page pixels downwards: a share of 0.25 lands 0.75 of the way down
    // the area. The corners are overwritten, so a shape can pass through only once.
    for (Corner& corner : shape) corner.uv = area.At({corner.uv.x, 1 - corner.uv.y}) / page.size;
    Emit(shape, {.atlas = &page});
}

void Painter::Emit(Polygon& shape, TextureId texture) {
    Clip(shape, item.clip);
    // SDL refuses a whole batch when rounding leaves one corner outside its texture.
    for (Corner& corner : shape) corner.uv = glm::clamp(corner.uv, 0.0f, 1.0f);
    list.Add(shape, texture, item.density);
}

}  // namespace velmora
