#include <algorithm>

#include "engine/render/EffectAtlas.h"
#include "engine/render/Painter.h"

namespace velmora {
namespace {

constexpr Vec2 kShineDirection{0.92f, 0.39f};
/// From the middle of the band to its edge, as a share of the way across.
constexpr float kShineReach = 0.16f;
constexpr float kShineStrength = 0.8f;

/// Fill and flash as one coat of paint, whose alpha is how much it hides.
Color CoatOf(const ColorEffect& effect) {
    const float fill = std::clamp(effect.fill, 0.0f, 1.0f);
    const float flash = std::clamp(effect.flash, 0.0f, 1.0f);
    const float cover = 1 - (1 - fill) * (1 - flash);
    return Lerp(effect.fillColor, Color{}, cover > 0 ? flash / cover : 0).WithAlpha(cover);
}

Color Grey(Color color) {
    const float light = Lightness(color.r, color.g, color.b);
    return {light, light, light, color.a};
}

}  // namespace

// Each piece gets its coat before the next is drawn, so that the overlapping parts of a figure are coated evenly.
// The picture itself comes from a copy too, which keeps the whole figure in one batch.
void Painter::EmitWithEffect(Piece& piece, const Rect& whole) {
    const ColorEffect& effect = item.drawable->effect;
    const Color coat = CoatOf(effect);
    if (effect.greyscale) {
        for (Corner& corner : piece.shape) corner.color = Grey(corner.color);
    }
    if (!piece.sprite) {
        for (Corner& corner : piece.shape) corner.color = Lerp(corner.color, coat.WithAlpha(corner.color.a), coat.a);
        return EmitPlain(piece);
    }

    if (coat.a < 1) {
        // Thinned, so that picture and coat together are as opaque as the picture alone would be.
        Polygon picture = piece.shape;
        for (Corner& corner : picture) corner.color.a *= (1 - coat.a) / (1 - coat.a * std::min(corner.color.a, 1.0f));
        const auto copy = effects.Get(piece.sprite, effect.greyscale ? CopyKind::Grey : CopyKind::Plain);
        Emit(picture, *copy.page, copy.area);
    }
    if (coat.a > 0) {
        Polygon over = piece.shape;
        for (Corner& corner : over) corner.color = coat.WithAlpha(coat.a * corner.color.a);
        const auto copy = effects.Get(piece.sprite, CopyKind::Silhouette);
        Emit(over, *copy.page, copy.area);
    }
    if (effect.Shines()) EmitShine(piece, whole);
}

void Painter::EmitShine(const Piece& piece, const Rect& whole) {
    const float start = glm::dot(whole.min, kShineDirection), end = glm::dot(whole.max, kShineDirection);
    const float reach = (end - start) * kShineReach;
    const float middle = Lerp(start - reach, end + reach, item.drawable->effect.shine);
    const auto copy = effects.Get(piece.sprite, CopyKind::Silhouette);
    for (const float from : {middle - reach, middle}) {
        Polygon half = piece.shape;
        Cut(half, kShineDirection, from);
        Cut(half, -kShineDirection, -(from + reach));
        for (Corner& corner : half) {
            const float nearness = 1 - std::abs(glm::dot(corner.position, kShineDirection) - middle) / reach;
            corner.color = Color{}.WithAlpha(corner.color.a * nearness * kShineStrength);
        }
        Emit(half, *copy.page, copy.area);
    }
}

}  // namespace velmora
