#pragma once

#include <fmt/format.h>

#include "engine/camera/View.h"
#include "tutorial/TutorialAction.h"
#include "ui/layers/UICanvasController.h"

namespace velmora::highlight {

/// A point of a screen layer, where the player sees it.
inline Vec2 OnScreen(Vec2 interfacePoint) {
    return View::Interface().WorldToScreen(interfacePoint);
}

/// A point of the hotel, where the player sees it through the camera.
inline Vec2 OnMap(Vec2 worldPoint) {
    return View::World().WorldToScreen(worldPoint);
}

/// The open layer of that type; when there is none, the tutorial is ended with the error and null comes back.
template <class T>
T* OpenLayer(std::string_view what) {
    const auto layers = UICanvasController::Instance();
    T* layer = layers ? layers->GetLayer<T>() : nullptr;
    if (!layer) TutorialAction::Abort(fmt::format("{} is not open", what));
    return layer;
}

}  // namespace velmora::highlight
