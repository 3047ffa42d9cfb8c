#include "shell/dormant/LoopMaterial.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace velmora {

void LoopMaterial::OnLateFrame() {
    valueMaterial += Time::Delta();
    if (valueMaterial >= 1) valueMaterial = 0;
}

void LoopMaterial::Draw(Painter& painter) {
    // An atlas cannot repeat, so what has left on the right is drawn apart on the left.
    const Rect& rect = Object().LocalRect();
    const float cut = 1 - valueMaterial;
    painter.DrawSpritePart(testMaterial, {{cut, 0}, {1, 1}}, {rect.min, rect.At({valueMaterial, 1})});
    painter.DrawSpritePart(testMaterial, {{0, 0}, {cut, 1}}, {rect.At({valueMaterial, 0}), rect.max});
}

}  // namespace velmora
