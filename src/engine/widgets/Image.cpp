/*
 * Paints the patches or the ring that the shape functions work out for an image, and at creation
 * gives its object the sprite's size if nothing else does.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Painter.h"
#include "engine/widgets/ImageShape.h"

namespace velmora {

void Image::Draw(Painter& painter) {
    if (fill != ImageFill::Ring) {
        for (const auto& [place, part] : ImagePatches(*this)) painter.DrawSpritePart(ShownSprite(), part, place);
        return;
    }
    const ImagePatch patch = FittedPatch(*this);
    const auto vertex = [&](Vec2 share) { return PaintVertex{patch.place.At(share), patch.part.At(share)}; };
    const std::vector<Vec2> rim = RingRim(*this);
    // Neighbouring rim points and the middle make one triangle each, so an empty rim draws
    // nothing.
    for (size_t i = 1; i < rim.size(); ++i)
        painter.DrawTriangles(ShownSprite(), std::array{vertex(Vec2(0.5f)), vertex(rim[i - 1]), vertex(rim[i])});
}

void Image::SetNativeSize() {
    if (sprite) Object().SetSize(sprite.Size());
}

void Image::OnCreate() {
    SceneObject& self = Object();
    // Anchors that span an area already give a size.
    if (!sprite || self.ExtraSize() != Vec2(0) || self.Anchors().Size() != Vec2(0)) return;
    SetNativeSize();
    if (self.Pivot() == Vec2(0.5f)) self.SetPivot(sprite->pivot);
}

}  // namespace velmora
