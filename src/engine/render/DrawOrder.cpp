/*
 * Walks the active scene tree and lists what is to be drawn, bottom first, with its transform,
 * clip and alpha. `Visit` hands a setting down the tree, `Apply` lets each component alter it, and
 * `Add` files drawables in the current group. Canvases and sorting groups open groups of their
 * own, which `LineUp` finally sorts and unfolds into one list. Groups are known by index, since
 * their vector may grow during the walk.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/render/Mask.h"
#include "engine/render/SmoothMotion.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace velmora {

const std::vector<DrawItem>& DrawOrder::Collect() {
    if (groups.empty()) groups.emplace_back();
    // Groups are emptied rather than destroyed, to reuse their memory; `groupCount` tells how many
    // are in use. Group 0 is the outermost.
    for (auto& group : groups) group.clear();
    groupCount = 1;
    items.clear();
    Visit(Scenes::Root(), {View::World().ToScreen(), {Vec2(0), Screen::Size()}});
    LineUp(0);
    return items;
}

void DrawOrder::Visit(const SceneObject& object, Setting setting) {
    setting.depth += object.depth;
    bool draws = false, masks = false;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        if (!component->IsLive()) {
            // A disabled canvas hides its whole subtree, while any other disabled component is
            // merely skipped.
            if (role == Role::Canvas) return;
            continue;
        }
        draws |= role == Role::Drawable;
        masks |= role == Role::Mask;
        Apply(*component, role, setting);
    }
    // Alpha is multiplied on the way down, so nothing below could become visible again.
    if (setting.alpha <= 0) return;

    // A second pass, so that a component listed after the drawable, such as a `CanvasGroup`, still
    // affects it.
    for (const auto& component : object.Components()) {
        if (draws && component->IsLive() && RoleOf(*component) == Role::Drawable)
            Add(static_cast<Drawable&>(*component), setting);
    }
    // Done after the object's own drawables are added, so the mask clips only its children.
    if (masks) setting.clip = setting.clip.Intersection(setting.worldToScreen.Bounds(object.WorldRect()));
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), setting);
    }
}

void DrawOrder::Apply(const Component& component, Role role, Setting& setting) {
    if (role == Role::Canvas) {
        const DrawRank rank = DrawRank::Of(static_cast<const Canvas&>(component), setting.canvas);
        // The outermost on-screen canvas leaves the world: it takes the interface's view and goes
        // into group 0, out of any sorting group around it.
        if (rank.onScreen && !setting.canvas) {
            setting.worldToScreen = View::Interface().ToScreen();
            setting.scope = 0;
        }
        setting.canvas = rank;
        // Opened in `scope`, not in the parent canvas's group, so an inner canvas is ranked beside
        // its parent rather than among the parent's drawables.
        setting.group = OpenGroup(setting.scope, rank);
    } else if (role == Role::SortingGroup && !setting.canvas) {
        // Depth is negated so that the farther comes first: at equal sort order, depth 5 gives -5
        // and is drawn before depth 2. Inside a canvas sorting groups have no effect.
        const DrawRank rank{false, static_cast<const SortingGroup&>(component).sortOrder, -setting.depth};
        setting.group = setting.scope = OpenGroup(setting.scope, rank);
    } else if (role == Role::CanvasGroup) {
        setting.alpha *= static_cast<const CanvasGroup&>(component).alpha;
    } else if (role == Role::MaskedBy) {
        if (const Mask* mask = static_cast<const MaskedBy&>(component).LiveMask())
            setting.clip = setting.clip.Intersection(mask->ScreenRect());
    } else if (role == Role::SmoothMotion) {
        // Shifts the view for this object and everything below it, and leaves siblings alone.
        setting.worldToScreen.origin += setting.worldToScreen.Vector(static_cast<const SmoothMotion&>(component).Lag());
    }
}

void DrawOrder::Add(Drawable& drawable, const Setting& setting) {
    if (drawable.color.a <= 0 || setting.clip.IsEmpty()) return;
    Entry entry{.item = {&drawable, setting.worldToScreen * drawable.Object().ToWorld(), setting.clip, setting.alpha,
                         setting.worldToScreen.xAxis.x / kPixelsPerUnit}};
    // In a canvas the rank is left at its default, so drawables there keep their tree order.
    if (!setting.canvas) {
        entry.rank = {false, drawable.sortOrder, -setting.depth};
        entry.item.toScreen.xAxis /= kPixelsPerUnit;
        entry.item.toScreen.yAxis /= kPixelsPerUnit;
    }
    groups[setting.group].push_back(entry);
}

size_t DrawOrder::OpenGroup(size_t inside, DrawRank rank) {
    // Grown before `groups[inside]` is looked up, as growing may move the groups.
    if (groupCount == groups.size()) groups.emplace_back();
    groups[inside].push_back({.rank = rank, .group = groupCount});
    return groupCount++;
}

void DrawOrder::LineUp(size_t group) {
    std::vector<Entry>& entries = groups[group];
    // Must be stable, since equal ranks are drawn in tree order.
    if (!std::ranges::is_sorted(entries, {}, &Entry::rank)) std::ranges::stable_sort(entries, {}, &Entry::rank);
    // An entry without a drawable stands for a group, which is unfolded in place, so nothing from
    // outside can come between its members.
    for (const Entry& entry : entries) entry.item.drawable ? items.push_back(entry.item) : LineUp(entry.group);
}

DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    // Roles are remembered by type, so the casts below run once for each type rather than for each
    // component. Where several casts succeed, the last one decides.
    const auto [known, isNew] = roles.try_emplace(&typeid(component), Role::None);
    Role& role = known->second;
    if (!isNew) return role;
    if (dynamic_cast<const Drawable*>(&component)) role = Role::Drawable;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::CanvasGroup;
    if (dynamic_cast<const SortingGroup*>(&component)) role = Role::SortingGroup;
    if (dynamic_cast<const Mask*>(&component)) role = Role::Mask;
    if (dynamic_cast<const MaskedBy*>(&component)) role = Role::MaskedBy;
    if (dynamic_cast<const SmoothMotion*>(&component)) role = Role::SmoothMotion;
    return role;
}

}  // namespace velmora
