#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Painter;

/// Changes to the colours of everything that one drawable draws.
struct ColorEffect {
    bool greyscale = false;
    /// From 0 to 1: how much white is added.
    float flash = 0;
    /// From 0 to 1: how far the picture gives way to `fillColor`, keeping its outline.
    float fill = 0;
    Color fillColor;
    /// Where a slanted band of light crosses it, from 0 at the left to 1 at the right; no band outside that range.
    float shine = -1;

    bool Shines() const { return shine > 0 && shine < 1; }
    bool ChangesAnything() const { return greyscale || flash > 0 || fill > 0 || Shines(); }
};
BOOST_DESCRIBE_STRUCT(ColorEffect, (), (greyscale, flash, fill, fillColor, shine))

/// Base of every component that is seen. It draws in art pixels, which are canvas pixels below a canvas and
/// hundredths of a unit elsewhere, so one class serves both the hotel and the interface.
class Drawable : public Component {
public:
    /// Not called when the game runs without a window, so it must not affect play.
    virtual void Draw(Painter& painter) = 0;
    /// True for art that meets other art end to end: the painter puts the edges of its upright pieces on whole
    /// pixels, so that two pieces with one edge in common cover the pixels on either side of it and nothing between,
    /// however the rasterizer rounds. Figures, particles and text stay where they fall, so that they move smoothly.
    virtual bool OnWholePixels() const { return false; }

    /// Multiplies everything that it draws.
    Color color;
    ColorEffect effect;
    /// Outside canvases: the higher is drawn in front, and depth decides between equals.
    int sortOrder = 0;

private:
    BOOST_DESCRIBE_CLASS(Drawable, (Component), (color, effect, sortOrder), (), ())
};

}  // namespace velmora
