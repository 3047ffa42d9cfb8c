/*
 * Sends each source to the output by one of two ways: plain files and fonts are copied as they
 * are, while art, icons and sounds go through their own bakers, which share the cache.
 */
#include "bake/Bake.h"

#include "bake/art/ArtBake.h"
#include "bake/art/IconBake.h"
#include "bake/core/BakeCache.h"
#include "bake/core/BakeOutput.h"
#include "bake/core/Files.h"
#include "bake/sound/SoundBake.h"

namespace velmora {

int Bake(const BakeSettings& settings) {
    BakeCache cache(settings.cache);
    BakeOutput output(settings.output);
    for (const auto& file : FilesBelow(settings.source)) {
        const std::string name = file.lexically_relative(settings.source);
        // The slash matters: a file named `artwork.json` at the top is still copied.
        const bool baked = name.starts_with("art/") || name.starts_with("audio/") || name.starts_with("icon/");
        if (!baked) output.Put(name, ReadBytes(file));
    }
    for (const auto& font : settings.fonts) output.Put("fonts" / font.filename(), ReadBytes(font));
    BakeArt(settings.source / "art", cache, output);
    BakeIcons(settings.source / "icon", cache, output);
    BakeSounds(settings.source / "audio", settings.soundFont, cache, output);
    cache.Trim();
    return output.Finish();
}

}  // namespace velmora
