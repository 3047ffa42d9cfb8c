#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

enum class CanvasMode {
    Screen,  ///< Covers the window, above the whole world.
    World,   ///< Lies among the sprites, and sorts with them.
};
BOOST_DESCRIBE_ENUM(CanvasMode, Screen, World)

/// What is below a canvas is measured in canvas pixels and drawn in the order of the tree. A canvas inside another
/// has that one's mode and measures, and lifts its own part of the tree to its own sort order.
/// A disabled canvas is neither drawn nor touched.
class Canvas : public Component {
public:
    /// The topmost canvas on or above the object.
    static Canvas* Outermost(const SceneObject& object);

    CanvasMode mode = CanvasMode::Screen;
    int sortOrder = 0;
    /// Of two screen canvases of equal sort order, the more distant is behind.
    float planeDistance = 100;

private:
    void OnCreate() override;
    void Fit();

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (mode, sortOrder, planeDistance), (), ())
};

}  // namespace velmora
