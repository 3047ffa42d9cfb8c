/*
 * Works out which parts of a sprite an image shows and where, without painting. `ImagePatches`
 * starts from the fitted patch, cuts it to the bar's share and, if the sprite has borders and is
 * stretched, splits it into up to nine slices. A ring's rim is given in shares, so that it holds
 * for a patch of any size.
 */
#include "engine/widgets/ImageShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};

Rect Portion(const Rect& rect, const Rect& share) {
    return {rect.At(share.min), rect.At(share.max)};
}

Rect BarShare(const Image& image) {
    if (image.fill != ImageFill::Bar) return kWhole;
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillOrigin.value_or(Side::Left)) {
        case Side::Left:
            return {{0, 0}, {amount, 1}};
        case Side::Right:
            return {{1 - amount, 0}, {1, 1}};
        case Side::Bottom:
            return {{0, 0}, {1, amount}};
        case Side::Top:
            return {{0, 1 - amount}, {1, 1}};
    }
    return kWhole;
}

/// On each axis, what makes borders of that total fit in `size`; at most 1.
Vec2 Squeeze(Vec2 borders, Vec2 size) {
    return {borders.x > size.x ? size.x / borders.x : 1, borders.y > size.y ? size.y / borders.y : 1};
}

std::vector<ImagePatch> Sliced(const Image& image, const Rect& whole, const Rect& shown) {
    const Vec2 low = image.ShownSprite()->sliceLeftBottom, high = image.ShownSprite()->sliceRightTop,
               size = image.ShownSprite().Size();
    // Both axes shrink alike, which keeps corners round; only a bar that is nearly empty flattens its ends.
    const Vec2 squeeze = Squeeze((low + high) * image.borderScale, whole.Size());
    Vec2 scale(image.borderScale * std::min(squeeze.x, squeeze.y));
    // If borders of 20 and 20 fit the whole, but a bar shows a width of 20, x is halved here and y
    // keeps its scale.
    scale *= Squeeze((low + high) * scale, shown.Size());

    // Lines of equal index in both grids belong together: borders keep their scale and the middle
    // takes up the rest.
    const std::array<Vec2, 4> places = {shown.min, shown.min + low * scale, shown.max - high * scale, shown.max};
    const std::array<Vec2, 4> parts = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    std::vector<ImagePatch> patches;
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            if (!cell(places).IsEmpty()) patches.push_back({cell(places), cell(parts)});
        }
    }
    return patches;
}

float DegreesOf(Side side) {
    return side == Side::Right ? 0.0f : side == Side::Top ? 90.0f : side == Side::Left ? 180.0f : 270.0f;
}

}  // namespace

ImagePatch FittedPatch(const Image& image) {
    const Rect& rect = image.Object().LocalRect();
    if (!image.ShownSprite() || image.fit == ImageFit::Stretch || rect.IsEmpty()) return {rect, kWhole};
    const Vec2 stretch = rect.Size() / image.ShownSprite().Size();
    // A 100 by 100 sprite in a 200 by 100 rectangle gives a stretch of (2, 1), so the part is (1,
    // 0.5): full width, middle half of the height.
    if (image.fit == ImageFit::Cover) return {rect, Rect::Around(Vec2(0.5f), stretch / std::max(stretch.x, stretch.y))};
    return {Rect::Around(rect.Center(), image.ShownSprite().Size() * std::min(stretch.x, stretch.y)), kWhole};
}

std::vector<ImagePatch> ImagePatches(const Image& image) {
    const ImagePatch whole = FittedPatch(image);
    const Rect share = BarShare(image), shown = Portion(whole.place, share);
    if (shown.IsEmpty()) return {};
    const bool hasBorders =
        image.ShownSprite() && image.ShownSprite()->sliceLeftBottom + image.ShownSprite()->sliceRightTop != Vec2(0);
    if (hasBorders && image.fit == ImageFit::Stretch) return Sliced(image, whole.place, shown);
    // The same share cuts place and part, so a bar is cropped and not squeezed.
    return {{shown, Portion(whole.part, share)}};
}

std::vector<Vec2> RingRim(const Image& image) {
    const float sweep = 360 * std::min(image.fillAmount, 1.0f);
    // Written this way, it also turns away an amount that is not a number.
    if (!(sweep > 0)) return {};
    const auto onRim = [&](float turned) {
        const float start = DegreesOf(image.fillOrigin.value_or(Side::Top));
        const float angle = glm::radians(image.clockwise ? start - turned : start + turned);
        const Vec2 ray(std::cos(angle), std::sin(angle));
        // Dividing by the larger part pushes the ray out to the square: 45 degrees lands on the
        // corner (1, 1).
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vec2> rim = {onRim(0)};
    // The start is the middle of a side, so corners come at 45, 135, 225 and 315 degrees; without
    // them the fan would cut across.
    for (float corner = 45; corner < sweep; corner += 90) rim.push_back(onRim(corner));
    rim.push_back(onRim(sweep));
    return rim;
}

}  // namespace velmora
