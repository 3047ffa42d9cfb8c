/*
 * Scales the outermost canvas from pixels to world units and keeps a screen canvas fitted to the
 * window; nested canvases are left alone, as they inherit both.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Screen.h"

namespace velmora {

Canvas* Canvas::Outermost(const SceneObject& object) {
    Canvas* outermost = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // Keeps climbing after a match, so the highest one wins.
        if (auto* canvas = at->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void Canvas::OnCreate() {
    if (Outermost(Object()) != this) return;
    Object().SetScale(Object().Scale() / kPixelsPerUnit);
    if (mode == CanvasMode::World) return;
    Fit();
    Screen::Resized().Add(this, &Canvas::Fit);
}

void Canvas::Fit() {
    Object().SetSize(Screen::CanvasSize());
}

}  // namespace velmora
