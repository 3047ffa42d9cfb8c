/*
 * Turns what a draw batch refers to into a ready SDL texture, making and refreshing textures as
 * they are asked for. Pixel pages are uploaded where they have changed; atlas pages are loaded, or
 * painted from recoloured copies, at one of a few fixed densities. Both paths create their
 * textures through Allocate, which also records the bytes that DensityFor weighs against a budget.
 * BeginFrame does the dropping and relies on the frame numbers that drawing leaves behind.
 */
#include "engine/render/sdl/Textures.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace velmora {
namespace {

constexpr std::array kDensities = {100, 150, 200, 300};
/// How far a page may be magnified before it looks soft.
constexpr float kMostStretch = 1.1f;
/// A page is far too dense when a thinner one would still do after zooming in by this much.
constexpr float kZoomMargin = 1.2f;
// Three waits share this: for pages unused since a change of scene, for the images kept for
// recolouring, and for pages that are far too dense.
constexpr int64_t kPatienceFrames = 180;
/// Zooming in gains no density past this: 128 MB on a screen of 1920 by 1080.
constexpr float kBytesPerScreenPixel = 61;

// Gives the thinnest density that stays within the stretch, or else the densest there is. A need
// of 1.3 is 130, above 100 * 1.1 but within 150 * 1.1 = 165, so it gives 150; a need of 4 exceeds
// even 330 and gets 300.
int Covering(float needed) {
    for (const int density : kDensities) {
        if (needed * 100 <= static_cast<float>(density) * kMostStretch) return density;
    }
    return kDensities.back();
}

size_t BytesOf(glm::ivec2 size) {
    return sizeof(Pixel) * size.x * size.y;
}

}  // namespace

void Textures::BeginFrame() {
    const int64_t now = Time::FrameCount();
    if (mainScene != &Scenes::Main()) {
        mainScene = &Scenes::Main();
        sceneChangedAt = now;
        // Must come before the reset of effects, which still has to tell which pages hold copies.
        // Their count of painted copies goes with them, so the next scene's copies are painted
        // from the first.
        std::erase_if(atlases, [&](const auto& page) { return effects.CopiesOn(*page.first) != nullptr; });
        effects = {};
    }
    if (now - sceneChangedAt > kPatienceFrames)
        std::erase_if(atlases, [&](const auto& page) { return page.second.drawnAt < sceneChangedAt; });
    if (now - copiedAt > kPatienceFrames) images.Forget();
    std::erase_if(pixelPages, [](const auto& page) { return page.second.pixels.IsCut(); });
}

SDL_Texture* Textures::For(const Batch& batch) {
    if (batch.texture.pixels) return ForPixels(*batch.texture.pixels);
    return batch.texture.atlas ? ForAtlas(*batch.texture.atlas, batch.density) : nullptr;
}

size_t Textures::Bytes() const {
    size_t bytes = 0;
    for (const auto& [page, texture] : atlases) bytes += texture.bytes;
    for (const auto& [page, texture] : pixelPages) bytes += texture.bytes;
    return bytes;
}

SDL_Texture* Textures::ForPixels(PixelPage& page) {
    Texture& texture = pixelPages[&page];
    const Rect whole{Vec2(0), {page.Width(), page.Height()}};
    Rect dirty = page.TakeDirty().Intersection(whole);
    if (!texture.pixels.IsAlive()) {
        Allocate(texture, whole.max);
        texture.pixels = Lifeline(&page);
        dirty = whole;
    }
    if (!dirty.IsEmpty()) {
        // Rounded outwards to take in pixels that are partly touched: 2.3 to 4.6 becomes 2 to 5.
        const glm::ivec2 from = glm::floor(dirty.min), to = glm::ceil(dirty.max);
        const SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
        SDL_UpdateTexture(texture.handle.get(), &area, &page.At(from.x, from.y), page.Width() * sizeof(Pixel));
    }
    return texture.handle.get();
}

SDL_Texture* Textures::ForAtlas(const AtlasPage& page, float needed) {
    Texture& texture = atlases[&page];
    const auto* copies = effects.CopiesOn(page);
    texture.drawnAt = Time::FrameCount();
    // At density 200 a need of 1.5 still suits, since 1.5 * 1.2 = 1.8 calls for 200, though 1.5
    // alone would do with 150. The gap keeps a view near a threshold from reloading its page back
    // and forth.
    if (Covering(needed * kZoomMargin) >= texture.density) texture.suitedAt = texture.drawnAt;

    const int density = DensityFor(page, texture, needed);
    // A new entry has density 0, so its first draw always loads it.
    if (density > texture.density || texture.drawnAt - texture.suitedAt > kPatienceFrames) {
        if (copies) {
            Allocate(texture, PageImages::ToPixels(page.size, density));
        } else {
            const Owned<SDL_Surface> image = PageImages::Load(page, density);
            Allocate(texture, {image->w, image->h});
            SDL_UpdateTexture(texture.handle.get(), nullptr, image->pixels, image->pitch);
        }
        texture.density = density;
        texture.suitedAt = texture.drawnAt;
        texture.copiesPainted = 0;
    }
    if (copies) PaintCopies(texture, *copies);
    return texture.handle.get();
}

int Textures::DensityFor(const AtlasPage& page, const Texture& texture, float needed) const {
    const int wanted = Covering(needed);
    if (wanted <= texture.density) return wanted;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    const float budget = kBytesPerScreenPixel * Screen::Size().x * Screen::Size().y;
    // The thinnest density is the fallback even if it fails the tests below.
    int best = kDensities.front();
    for (const int density : kDensities) {
        const glm::ivec2 size = PageImages::ToPixels(page.size, density);
        const bool fits = info.max_texture_width == 0 || std::max(size.x, size.y) <= info.max_texture_width;
        // Densities up to the one that covers the canvas scale are exempt from the budget. For the
        // rest, the page's present bytes are taken off, as the new texture replaces the old one.
        const bool affordable = density <= Covering(Screen::CanvasScale()) ||
                                static_cast<float>(Bytes() - texture.bytes + BytesOf(size)) <= budget;
        if (density <= wanted && fits && affordable) best = density;
    }
    return best;
}

void Textures::PaintCopies(Texture& texture, const std::vector<EffectAtlas::Copy>& copies) {
    // Carries on where the last call stopped, so copies may only be appended while the texture is
    // kept; a new texture starts again from 0.
    for (; texture.copiesPainted < copies.size(); ++texture.copiesPainted) {
        const EffectAtlas::Copy& copy = copies[texture.copiesPainted];
        const std::unique_ptr<PixelPage> made = images.Recolor(copy, texture.density);
        const glm::ivec2 corner = PageImages::ToPixels(copy.area.min - EffectAtlas::kMargin, texture.density);
        const SDL_Rect area{corner.x, corner.y, made->Width(), made->Height()};
        SDL_UpdateTexture(texture.handle.get(), &area, &made->At(0, 0), made->Width() * sizeof(Pixel));
        copiedAt = Time::FrameCount();
    }
}

void Textures::Allocate(Texture& texture, glm::ivec2 size) {
    // Released first, so that the old and the new texture do not take up memory together.
    texture.handle.reset();
    texture.handle = Own(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                         "make a texture");
    texture.bytes = BytesOf(size);
    SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

}  // namespace velmora
