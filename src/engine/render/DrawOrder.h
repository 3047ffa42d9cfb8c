#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawRank.h"
#include "engine/render/Painter.h"

namespace velmora {

/// Walks the scenes and lines up their drawables from back to front: the world by sort order and depth, then the
/// screen canvases. A canvas or sorting group takes one place in that line for all that it holds.
class DrawOrder {
public:
    /// Valid until the scenes change or the next call.
    const std::vector<DrawItem>& Collect();

private:
    enum class Role { None, Drawable, Canvas, CanvasGroup, SortingGroup, Mask, MaskedBy, SmoothMotion };

    /// A drawable, or else a whole group.
    struct Entry {
        DrawRank rank;
        DrawItem item;
        size_t group = 0;
    };

    /// What an object hands down to its children.
    struct Setting {
        Affine worldToScreen;
        Rect clip;
        float alpha = 1;
        float depth = 0;
        std::optional<DrawRank> canvas;
        /// The group that drawables join, and the one in which canvases sort.
        size_t group = 0, scope = 0;
    };

    void Visit(const SceneObject& object, Setting setting);
    void Apply(const Component& component, Role role, Setting& setting);
    void Add(Drawable& drawable, const Setting& setting);
    size_t OpenGroup(size_t inside, DrawRank rank);
    void LineUp(size_t group);
    Role RoleOf(const Component& component);

    std::vector<std::vector<Entry>> groups;
    size_t groupCount = 0;
    std::vector<DrawItem> items;
    /// Looking a class up is far quicker than trying a cast for every role.
    std::unordered_map<const std::type_info*, Role> roles;
};

}  // namespace velmora
