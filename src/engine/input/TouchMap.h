#pragma once

#include <optional>
#include <vector>

#include "engine/input/Control.h"
#include "engine/render/DrawRank.h"

namespace velmora {

class Canvas;
class TouchArea;

/// What a touch at one point meets.
struct TouchHit {
    /// The topmost touchable object of the interface.
    SceneObject* surface = nullptr;
    /// The interface keeps the touch from the world.
    bool shielded = false;
    /// The object of the world that it picks.
    SceneObject* picked = nullptr;

    Control* Handler(Gesture gesture) const;
    /// The control that would answer a tap.
    Control* Tapped() const;
    bool Reaches(const SceneObject& object) const;
};

/// Something that answers a tap now.
struct TapTarget {
    SceneObject* object;
    /// The part of it that is on the screen, in screen points.
    Rect rect;
    /// Where a tap reaches it: its middle, unless that is covered.
    Vec2 point;
};

/// Everything touchable at this moment, laid out on the screen. Make one, ask it, and let it go before the scene
/// changes.
class TouchMap {
public:
    TouchMap();

    TouchHit At(Vec2 point) const;

    /// Controls, then objects of the world.
    std::vector<TapTarget> Targets() const;

private:
    struct Shape {
        Shape(SceneObject& object, const Affine& worldToScreen, const Rect& box, const Rect& clip);
        bool Contains(Vec2 point) const;

        SceneObject* object;
        Affine toLocal;
        Rect box;
        /// On the screen, after clipping.
        Rect bounds;
    };

    /// Of its canvas, and that canvas's place in the tree.
    using Rank = std::pair<DrawRank, int>;

    struct Surface {
        Shape shape;
        Rank rank;
    };

    struct Area {
        Shape shape;
        int priority;
        float depth;
    };

    /// What an object takes over from its parents.
    struct Setting {
        Affine toScreen;
        Rect clip;
        std::optional<Rank> rank;
        bool hasRaycaster = false;
    };

    void Collect(SceneObject& object, Setting setting);
    void Enter(const Canvas& canvas, Setting& setting);
    SceneObject* Pick(Vec2 point) const;
    std::optional<Vec2> PointReaching(const SceneObject& object, const Rect& bounds) const;

    /// Topmost first.
    std::vector<Surface> surfaces;
    std::vector<Area> areas;
    int canvasCount = 0;
};

}  // namespace velmora
