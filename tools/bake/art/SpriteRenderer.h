#pragma once

#include <cairo.h>

#include <memory>

#include "bake/art/Bitmap.h"
#include "bake/art/SpriteSource.h"

namespace velmora {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// The texels that a length in art pixels touches at a density given in percent.
constexpr int TexelsOf(int length, int density) {
    return (length * density + 99) / 100;
}

/// The sprite as Cairo draws it, with premultiplied alpha.
CairoSurface DrawSprite(const SpriteSource& sprite, int density);

/// The sprite as a page holds it: straight alpha, and colour in the clear texels next to drawn ones.
Bitmap RenderSprite(const SpriteSource& sprite, int density);

/// The sprite stretched over `width` by `height` pixels, with straight alpha: a picture on its own, such as an icon.
Bitmap RenderSpriteAt(const SpriteSource& sprite, int width, int height);

}  // namespace velmora
