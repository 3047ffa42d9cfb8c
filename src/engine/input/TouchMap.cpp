/*
 * Works out what a touch at a screen point meets, from a snapshot of the scene tree. The
 * constructor walks the tree once, handing clip, canvas rank and raycaster state down to children,
 * and gathers interface surfaces and world areas. `At` takes the topmost surface under the point
 * and, unless that shields the world, lets `Pick` choose among the areas. `Targets` works the
 * other way round, probing with `At` for a point where each object can be tapped.
 */
#include "engine/input/TouchMap.h"

#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Mask.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace velmora {
namespace {

/// How many steps from the middle to an edge are tried in looking for an uncovered point.
constexpr int kProbeRings = 8;

// One live touchable component is enough. A `Graphic` is judged by its own flag and never gets as
// far as the control test.
bool IsTouchable(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        if (!component->IsLive()) return false;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->touchable;
        const auto* control = dynamic_cast<const Control*>(component.get());
        return control && control->touchable;
    });
}

template <class T>
const T* LiveOn(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

}  // namespace

// Climbs from the surface to the root and takes the nearest live control for this gesture. Press
// and drag can so go to different controls, such as a button and the list around it. Within one
// object, component order decides.
Control* TouchHit::Handler(Gesture gesture) const {
    for (const SceneObject* at = surface; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->IsLive() && control->Handles(gesture)) return control;
        }
    }
    return nullptr;
}

Control* TouchHit::Tapped() const {
    Control* control = Handler(Gesture::Press);
    // The nearest press control has the last word: if it doesn't answer now, no ancestor is tried.
    return control && control->AnswersPress() ? control : nullptr;
}

bool TouchHit::Reaches(const SceneObject& object) const {
    if (picked == &object) return true;
    const Control* control = Tapped();
    return control && &control->Object() == &object;
}

TouchMap::Shape::Shape(SceneObject& object, const Affine& worldToScreen, const Rect& box, const Rect& clip)
    : object(&object), box(box) {
    const Affine toScreen = worldToScreen * object.ToWorld();
    toLocal = toScreen.Inverse();
    // The upright rectangle around the box, which for a turned object is larger than the object
    // itself.
    bounds = toScreen.Bounds(box).Intersection(clip);
}

bool TouchMap::Shape::Contains(Vec2 point) const {
    // `bounds` applies the clip and the box applies the true outline. A square of side 10 turned
    // by 45 degrees has bounds about 14 wide, whose corners only the box test rejects.
    return !bounds.IsEmpty() && bounds.Contains(point) && box.Contains(toLocal.Point(point));
}

TouchMap::TouchMap() {
    Collect(Scenes::Root(), {View::World().ToScreen(), {Vec2(0), Screen::Size()}});
    // Within a canvas ranks are equal and tree order must survive, so the sort is stable and
    // ascending and is then reversed: A, B, C in the tree become C, B, A, with the last drawn on
    // top. A stable descending sort would leave A first.
    std::ranges::stable_sort(surfaces, {}, &Surface::rank);
    std::ranges::reverse(surfaces);
}

// `setting` is passed by value, so changes reach the object's children but not its siblings.
void TouchMap::Collect(SceneObject& object, Setting setting) {
    if (const auto* canvas = object.Get<Canvas>()) {
        if (!canvas->IsLive()) return;
        Enter(*canvas, setting);
    }
    // Clips the object itself as well as its children, unlike the object's own `Mask` further
    // down.
    if (const auto* masked = LiveOn<MaskedBy>(object); masked && masked->LiveMask())
        setting.clip = setting.clip.Intersection(masked->LiveMask()->ScreenRect());
    // There is a rank only below a canvas. The early returns here drop the whole subtree, its
    // touch areas included.
    if (setting.rank) {
        if (const auto* group = LiveOn<CanvasGroup>(object); group && !group->blocksTouches) return;
        if (const auto* raycaster = object.Get<Raycaster>()) {
            if (!raycaster->IsLive()) return;
            setting.hasRaycaster = true;
        }
        if (setting.hasRaycaster && IsTouchable(object))
            surfaces.push_back({{object, setting.toScreen, object.LocalRect(), setting.clip}, *setting.rank});
    }
    if (const auto* area = LiveOn<TouchArea>(object))
        areas.push_back({{object, setting.toScreen, area->Box(), setting.clip}, area->priority, object.WorldDepth()});
    // Comes after the object's own shapes are stored, so a mask clips only what is below it.
    if (const auto* mask = LiveOn<Mask>(object)) setting.clip = setting.clip.Intersection(mask->ScreenRect());

    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), setting);
    }
}

void TouchMap::Enter(const Canvas& canvas, Setting& setting) {
    const DrawRank rank = DrawRank::Of(canvas, setting.rank ? std::optional(setting.rank->first) : std::nullopt);
    // The running number breaks ties between canvases of equal draw rank, so their surfaces never
    // interleave and the later canvas is on top.
    setting.rank = Rank{rank, canvasCount++};
    if (rank.onScreen) setting.toScreen = View::Interface().ToScreen();
}

TouchHit TouchMap::At(Vec2 point) const {
    TouchHit hit;
    const auto top = std::ranges::find_if(surfaces, [&](const Surface& each) { return each.shape.Contains(point); });
    if (top != surfaces.end()) hit.surface = top->shape.object;
    // `surface` stays set when the interface shields nothing, so one touch can have both a control
    // and a picked object.
    hit.shielded = hit.surface && Input::Switches().detectsInterface;
    if (!hit.shielded && Input::Switches().detectsTouches) hit.picked = Pick(point);
    return hit;
}

SceneObject* TouchMap::Pick(Vec2 point) const {
    const auto claim = [&](const Area& area) {
        // Depth and distance are negated so that greater is better throughout: at equal priority,
        // depth 2 beats depth 5 as -2 > -5. In a full tie the area collected first stays.
        return std::tuple(area.priority, -area.depth, -glm::distance(point, area.shape.bounds.Center()));
    };
    const Area* best = nullptr;
    for (const Area& area : areas) {
        if (area.shape.Contains(point) && (!best || claim(area) > claim(*best))) best = &area;
    }
    return best ? best->shape.object : nullptr;
}

std::vector<TapTarget> TouchMap::Targets() const {
    std::vector<TapTarget> targets;
    const auto consider = [&](SceneObject& object, const Rect& bounds) {
        // The first entry for an object stands. If its own rectangle had no reachable point
        // nothing was added, so the second pass can still try its other surfaces.
        if (bounds.IsEmpty() || std::ranges::count(targets, &object, &TapTarget::object) > 0) return;
        if (const auto point = PointReaching(object, bounds)) targets.push_back({&object, bounds, *point});
    };
    // A control's own rectangle describes it best; failing that, whichever part of it can be reached.
    for (const bool ownRectangles : {true, false}) {
        for (const Surface& surface : surfaces) {
            // A hit with only its surface set is enough to ask who would answer a tap there.
            const Control* control = TouchHit{surface.shape.object}.Tapped();
            if (control && ownRectangles == (&control->Object() == surface.shape.object))
                consider(control->Object(), surface.shape.bounds);
        }
    }
    for (const Area& area : areas) consider(*area.shape.object, area.shape.bounds);
    return targets;
}

// Searches square rings outwards from the middle and returns the first point whose hit reaches the
// object, so coverings, clips and touch switches all count. Ring 8 lies 8/17 from the middle, at
// about 0.03 and 0.97 of the rectangle, just inside its edges.
std::optional<Vec2> TouchMap::PointReaching(const SceneObject& object, const Rect& bounds) const {
    for (int ring = 0; ring <= kProbeRings; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            // Top and bottom rows try every column, the rows between only their two ends. Ring 0
            // counts as a top row, which keeps the step from being 0.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const Vec2 point = bounds.At(0.5f + Vec2(x, y) / (2.0f * kProbeRings + 1));
                if (At(point).Reaches(object)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace velmora
