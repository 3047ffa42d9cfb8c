#pragma once

#include <map>

#include "engine/render/EffectAtlas.h"
#include "engine/render/PixelPage.h"
#include "engine/render/sdl/Owned.h"

namespace velmora {

/// The pixels of atlas pages, read from their files, and the recoloured copies made from them. A density is in
/// percent: 150 has three pixels for two of the art's.
class PageImages {
public:
    static Owned<SDL_Surface> Load(const AtlasPage& page, int density);

    /// A length or place in art pixels, in the pixels of that density.
    static glm::ivec2 ToPixels(Vec2 art, int density) { return glm::round(art * static_cast<float>(density) / 100.0f); }

    /// With its margin. The page that it comes from stays in memory until `Forget`.
    std::unique_ptr<PixelPage> Recolor(const EffectAtlas::Copy& copy, int density);
    void Forget() { sources.clear(); }

private:
    std::map<std::pair<const AtlasPage*, int>, Owned<SDL_Surface>> sources;
};

}  // namespace velmora
