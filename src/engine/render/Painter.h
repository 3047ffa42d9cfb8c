#pragma once

#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/PixelPage.h"
#include "engine/render/Polygon.h"

namespace velmora {

class EffectAtlas;

struct PaintVertex {
    Vec2 position{0};
    /// The point of the sprite, as shares of its size from its bottom left corner.
    Vec2 share{0};
    Color color;
};

/// Where and how the scene's tree has one drawable appear.
struct DrawItem {
    Drawable* drawable = nullptr;
    /// From its art pixels.
    Affine toScreen;
    /// In screen points: the screen, narrowed by its masks.
    Rect clip;
    float alpha = 1;
    /// Screen pixels per art pixel of its view, whatever the object's own scale.
    float density = 1;
};

/// What a drawable draws with, in its own art pixels: y points up and its object's pivot is the origin. The
/// drawable's colour and effect, the alpha of the groups above it and its masks are applied to everything.
/// `place` maps a rectangle into that space. An empty sprite draws flat colour.
class Painter {
public:
    Painter(DrawList& list, EffectAtlas& effects) : list(list), effects(effects) {}

    void DrawSprite(Sprite sprite, const Rect& rect, Color color = {}, const Affine& place = {});
    /// Only `part` of the sprite, given as shares from its bottom left corner.
    void DrawSpritePart(Sprite sprite, const Rect& part, const Rect& rect, Color color = {}, const Affine& place = {});
    /// The borders keep their size, times `borderScale`, unless the rectangle is too small for them.
    void DrawSliced(Sprite sprite, const Rect& rect, Color color = {}, const Affine& place = {}, float borderScale = 1);
    /// Three vertices to a triangle.
    void DrawTriangles(Sprite sprite, std::span<const PaintVertex> vertices);
    void FillRect(const Rect& rect, Color color, const Affine& place = {}) { DrawSprite({}, rect, color, place); }
    /// `area` is in the page's pixels from its top left corner. Effects change only the colour given here.
    void DrawPixels(PixelPage& page, const Rect& area, const Rect& rect, Color color = {}, const Affine& place = {});

    /// Screen pixels per art pixel, the object's scale included.
    float PixelScale() const { return glm::length(item.toScreen.yAxis); }
    /// The same for an object of scale 1: steady while the object pulses.
    float ViewScale() const { return item.density; }
    const Affine& ToScreen() const { return item.toScreen; }
    /// False when nothing inside the rectangle could be seen, so that drawing it can be skipped.
    bool IsVisible(const Rect& rect) const { return item.toScreen.Bounds(rect).Overlaps(item.clip); }

    /// Has the item's drawable draw itself into the list.
    void Paint(const DrawItem& next);

private:
    /// A triangle or quad in screen points. Its `uv` are shares of its sprite, or of its pixel page.
    struct Piece {
        Piece(Sprite sprite, PixelPage* page) : sprite(sprite), page(page) {}

        Sprite sprite;
        PixelPage* page;
        Polygon shape;
    };

    void AddQuad(Sprite sprite, PixelPage* page, const Rect& uv, const Rect& rect, Color color, const Affine& place);
    void EmitPlain(Piece& piece);
    void EmitWithEffect(Piece& piece, const Rect& whole);
    void EmitShine(const Piece& piece, const Rect& whole);
    void Emit(Polygon& shape, const AtlasPage& page, const Rect& area);
    void Emit(Polygon& shape, TextureId texture);

    DrawList& list;
    EffectAtlas& effects;
    DrawItem item;
    /// The item's drawable asks for its upright pieces on whole pixels.
    bool wholePixels = false;
    std::vector<Piece> pieces;
    /// Flat colour borrows its white point, and so joins its batch.
    const AtlasPage* lastPage = nullptr;
};

}  // namespace velmora
