/*
 * Sets the sort order of the canvas on its object, or failing that of the particle system: a
 * parent at 100 with an `addOrder` of 5 gives 105.
 */
#include "ui/layers/UIChildCanvas.h"

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Canvas.h"

namespace velmora {

void UIChildCanvas::ResetOrder(int parentOrder) {
    if (auto* canvas = Object().Get<Canvas>()) {
        canvas->sortOrder = parentOrder + addOrder;
    } else if (auto* particles = Object().Get<ParticleSystem>()) {
        particles->sortOrder = parentOrder + addOrder;
    }
}

}  // namespace velmora
