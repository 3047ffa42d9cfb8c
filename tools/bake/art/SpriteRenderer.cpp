/*
 * Draws a sprite's SVG with librsvg onto a Cairo surface and, for bitmaps, turns the result into
 * straight alpha. The order of the passes matters. Halving has to average premultiplied colours,
 * so that clear texels carry no weight, and bleeding has to follow the unpremultiplying, so that
 * it spreads full colours and not darkened ones.
 */
#include "bake/art/SpriteRenderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "bake/core/BakeError.h"

namespace velmora {

namespace {

constexpr int kAlpha = 3;

// A Cairo ARGB32 pixel is one native 32-bit word with alpha at the top: 0x80400000 becomes {0x40,
// 0, 0, 0x80}. Walking the words without a row stride works because rows of this format have no
// padding.
Bitmap ToBitmap(const CairoSurface& surface) {
    Bitmap bitmap(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (auto& texel : bitmap.texels) {
        const uint32_t value = *argb++;
        texel = {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24)};
    }
    return bitmap;
}

Bitmap Halve(const Bitmap& large) {
    Bitmap half((large.width + 1) / 2, (large.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // An odd side rounds up and repeats its last texel: a width of 5 gives 3, and the
            // third column reads column 4 twice.
            const int right = std::min(2 * x + 1, large.width - 1);
            const int below = std::min(2 * y + 1, large.height - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = large.At(2 * x, 2 * y)[c] + large.At(right, 2 * y)[c] + large.At(2 * x, below)[c] +
                                large.At(right, below)[c];
                // Adding 2 rounds to the nearest value, and four times 255 still gives 255.
                half.At(x, y)[c] = uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Unpremultiply(Bitmap& bitmap) {
    for (auto& texel : bitmap.texels) {
        const int alpha = texel[kAlpha];
        // Alpha 0 would divide by zero, and at 255 the colour is already straight.
        if (alpha == 0 || alpha == 255) continue;
        // For example, 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
        for (int c = 0; c < kAlpha; ++c) texel[c] = uint8_t(std::min(255, (texel[c] * 255 + alpha / 2) / alpha));
    }
}

/// Bilinear filtering reaches one texel, so one ring of colour is enough to keep black out of the edges.
void BleedColour(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Bitmap::Texel& texel = bitmap.At(x, y);
            if (texel[kAlpha] != 0) continue;
            const Bitmap::Texel* strongest = &texel;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.width - 1); ++nx) {
                    // The comparison is strict, so a texel with only clear neighbours keeps its
                    // own colour.
                    if (bitmap.At(nx, ny)[kAlpha] > (*strongest)[kAlpha]) strongest = &bitmap.At(nx, ny);
                }
            }
            // Alpha stays 0, so texels visited later do not take this one as a source. That limits
            // the bleed to one ring although it works in place.
            texel = {(*strongest)[0], (*strongest)[1], (*strongest)[2], 0};
        }
    }
}

/// Draws the sprite's box onto `width` by `height` pixels, of which the box covers `drawnWidth` by `drawnHeight`.
CairoSurface Draw(const SpriteSource& sprite, int width, int height, double drawnWidth, double drawnHeight) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const CairoContext context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, drawnWidth, drawnHeight};
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(sprite.svg.data());
    // Loading and rendering report through the same error, which is checked once the handle has
    // been released.
    if (RsvgHandle* handle = rsvg_handle_new_from_data(text, sprite.svg.size(), &error)) {
        rsvg_handle_render_document(handle, context.get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        // The message belongs to the error, so it is copied before that is freed.
        const std::string reason = error->message;
        g_error_free(error);
        throw BakeError(sprite.file, "sprite \"" + sprite.name + "\" cannot be drawn: " + reason);
    }
    // Pending drawing has to reach the memory before ToBitmap reads it directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

CairoSurface DrawSprite(const SpriteSource& sprite, int density) {
    // The surface rounds up but the drawing does not: a width of 5 at 50 percent covers 2.5 of 3
    // texels.
    return Draw(sprite, TexelsOf(sprite.width, density), TexelsOf(sprite.height, density),
                sprite.width * density / 100.0, sprite.height * density / 100.0);
}

Bitmap RenderSprite(const SpriteSource& sprite, int density) {
    // An odd side ends in the middle of a texel. Drawn directly, that texel would come out half clear.
    const bool endsMidTexel = sprite.width * density % 100 != 0 || sprite.height * density % 100 != 0;
    Bitmap bitmap =
        endsMidTexel ? Halve(ToBitmap(DrawSprite(sprite, 2 * density))) : ToBitmap(DrawSprite(sprite, density));
    Unpremultiply(bitmap);
    BleedColour(bitmap);
    return bitmap;
}

Bitmap RenderSpriteAt(const SpriteSource& sprite, int width, int height) {
    Bitmap bitmap = ToBitmap(Draw(sprite, width, height, width, height));
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace velmora
