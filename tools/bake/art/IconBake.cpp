/*
 * Loads the drawings of an icon folder and puts out each one as SVG and as PNGs of several sizes,
 * rendering only those that are claimed and not in the cache. A folder that does not exist yields
 * no icons and no error.
 */
#include "bake/art/IconBake.h"

#include <fmt/core.h>

#include <array>

#include "bake/art/SpriteRenderer.h"
#include "bake/core/BakeCache.h"
#include "bake/core/BakeError.h"
#include "bake/core/BakeOutput.h"

namespace velmora {

namespace {

// The sizes of the hicolor theme that launchers and window lists ask for.
constexpr std::array kSizes = {32, 48, 64, 128, 256};

}  // namespace

void BakeIcons(const std::filesystem::path& iconFolder, BakeCache& cache, BakeOutput& output) {
    if (!std::filesystem::is_directory(iconFolder)) return;
    for (const SpriteSource& icon : LoadSprites(iconFolder)) {
        if (icon.width != icon.height) throw BakeError(icon.file, "expected a square viewBox");
        output.Put("icons/" + icon.name + ".svg", icon.svg);
        for (const int size : kSizes) {
            const auto name = fmt::format("icons/{}-{}.png", icon.name, size);
            // The key covers the drawing and the size but not the name, so a changed drawing does
            // not pick up its old PNG, while equal drawings share one.
            const auto key = BakeCache::KeyOf(fmt::format("icon {} {}", BakeCache::KeyOf(icon.svg), size));
            if (!output.Claim(name, key)) continue;
            auto png = cache.Load(key);
            if (!png) {
                png = RenderSpriteAt(icon, size, size).ToPng();
                cache.Store(key, *png);
            }
            output.Write(name, key, *png);
        }
    }
}

}  // namespace velmora
