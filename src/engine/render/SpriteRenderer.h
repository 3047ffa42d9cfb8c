#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

namespace velmora {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;
    /// Tiles, slices and the scenery's boxes meet each other end to end.
    bool OnWholePixels() const override { return true; }

    /// What it covers before flipping, in art pixels.
    Rect Bounds() const;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// In art pixels; a side of 0 is the sprite's own. The sprite stretches, apart from its borders. With a size and
    /// no sprite, it is a flat box.
    Vec2 size{0};
    /// Repeats the sprite over the size instead.
    bool tiled = false;
    /// Scrolls the picture left and down, in shares of the sprite; what leaves on one side returns on the other.
    Vec2 textureOffset{0};

private:
    void DrawRepeated(Painter& painter, const Affine& flip) const;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Drawable), (sprite, flipX, flipY, size, tiled, textureOffset), (), ())
};

}  // namespace velmora
