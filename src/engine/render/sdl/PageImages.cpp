/*
 * Loads atlas pages as RGBA surfaces and cuts recoloured copies of sprites out of them. `Recolor`
 * keeps each page it loads, by page and density, so that further copies from it need no file.
 */
#include "engine/render/sdl/PageImages.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace velmora {
namespace {

Pixel Recolored(Pixel pixel, CopyKind kind) {
    if (kind == CopyKind::Plain) return pixel;
    // Grey keeps the pixel's lightness; the remaining kinds become white. Alpha stays, so the
    // outline does too.
    const uint8_t light = kind == CopyKind::Grey ? static_cast<uint8_t>(Lightness(pixel.r, pixel.g, pixel.b)) : 255;
    return {light, light, light, pixel.a};
}

}  // namespace

Owned<SDL_Surface> PageImages::Load(const AtlasPage& page, int density) {
    const std::string file = Content::Locate(fmt::format("{}@{}.png", page.file, density)).string();
    Owned<SDL_Surface> image = Own(IMG_Load(file.c_str()), ("read " + file).c_str());
    if (image->format->format == SDL_PIXELFORMAT_RGBA32) return image;
    return Own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert an atlas page");
}

std::unique_ptr<PixelPage> PageImages::Recolor(const EffectAtlas::Copy& copy, int density) {
    Owned<SDL_Surface>& source = sources[{copy.source->page, density}];
    // The lookup adds an empty entry for a new key, and empty means not loaded yet.
    if (!source) source = Load(*copy.source->page, density);

    const glm::ivec2 corner = ToPixels(copy.source->area.min - EffectAtlas::kMargin, density);
    const glm::ivec2 size = ToPixels(copy.source.Size() + 2 * EffectAtlas::kMargin, density);
    auto made = std::make_unique<PixelPage>(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        // The margin can reach past the page, where the nearest edge pixel is repeated: row -2
        // reads row 0.
        const int fromY = std::clamp(corner.y + y, 0, source->h - 1);
        // The pitch is in bytes and may include padding, so it gives the step between rows, not
        // the width.
        const Pixel* row = static_cast<const Pixel*>(source->pixels) + fromY * (source->pitch / sizeof(Pixel));
        for (int x = 0; x < size.x; ++x)
            made->At(x, y) = Recolored(row[std::clamp(corner.x + x, 0, source->w - 1)], copy.kind);
    }
    return made;
}

}  // namespace velmora
