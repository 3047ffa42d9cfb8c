#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/sdl/PageImages.h"

namespace velmora {

/// The textures on the graphics card. An atlas page is loaded when it is first drawn, at the density that suits its
/// view. It gains density as soon as it would look soft, and loses it only when far too dense for a long while.
class Textures {
public:
    Textures(SDL_Renderer* device, EffectAtlas& effects) : device(device), effects(effects) {}

    /// Releases what is no longer needed. Call it before the frame is painted.
    void BeginFrame();
    /// Up to date; null for flat colour.
    SDL_Texture* For(const Batch& batch);

    size_t Bytes() const;

private:
    struct Texture {
        Owned<SDL_Texture> handle;
        size_t bytes = 0;
        int density = 0;
        /// The frames in which it was last drawn, and last not far too dense.
        int64_t drawnAt = 0, suitedAt = 0;
        size_t copiesPainted = 0;
        Lifeline pixels;
    };

    SDL_Texture* ForPixels(PixelPage& page);
    SDL_Texture* ForAtlas(const AtlasPage& page, float needed);
    int DensityFor(const AtlasPage& page, const Texture& texture, float needed) const;
    void PaintCopies(Texture& texture, const std::vector<EffectAtlas::Copy>& copies);
    void Allocate(Texture& texture, glm::ivec2 size);

    SDL_Renderer* device;
    EffectAtlas& effects;
    PageImages images;
    std::map<const AtlasPage*, Texture> atlases;
    std::map<const PixelPage*, Texture> pixelPages;
    Ref<Tracked> mainScene;
    int64_t sceneChangedAt = 0, copiedAt = 0;
};

}  // namespace velmora
