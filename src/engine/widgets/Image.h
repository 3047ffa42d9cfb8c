#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace velmora {

enum class ImageFit {
    Stretch,  ///< Fills the rectangle; a sprite with borders keeps them at their size.
    Contain,  ///< Keeps its shape, as large as fits inside.
    Cover,    ///< Keeps its shape and fills the rectangle; what is left over is cut off.
};
BOOST_DESCRIBE_ENUM(ImageFit, Stretch, Contain, Cover)

enum class ImageFill { None, Bar, Ring };
BOOST_DESCRIBE_ENUM(ImageFill, None, Bar, Ring)

enum class Side { Left, Right, Top, Bottom };
BOOST_DESCRIBE_ENUM(Side, Left, Right, Top, Bottom)

/// Shows a sprite in its object's rectangle, whole or partly filled; without a sprite, a flat colour.
/// An object whose content gives it no size takes the sprite's size and pivot.
class Image : public Graphic {
public:
    void Draw(Painter& painter) override;
    /// Panels, bars and backgrounds are slices and boxes that meet end to end.
    bool OnWholePixels() const override { return true; }

    /// Gives the object the sprite's own size.
    void SetNativeSize();
    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    Sprite sprite;
    /// Drawn in place of `sprite` while it is set; a pressed or locked control sets it.
    Sprite overrideSprite;
    ImageFit fit = ImageFit::Stretch;
    /// Multiplies the size at which the sprite's borders are drawn.
    float borderScale = 1;

    ImageFill fill = ImageFill::None;
    /// From 0 to 1: how much of a bar or ring is shown.
    float fillAmount = 1;
    /// Where the fill starts. Left out, a bar starts at the left and a ring at the top.
    std::optional<Side> fillOrigin;
    bool clockwise = true;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (sprite, fit, borderScale, fill, fillAmount, fillOrigin, clockwise), (), ())
};

}  // namespace velmora
