/*
 * Walks and reshapes the object tree. A parent owns its children, and each child points back to
 * it. To move, an object is taken out by Detach and handed to Adopt; neither touches its activity,
 * so SetParent ends with UpdateActive. Each change of a child list here also marks the shape as
 * changed up to the root.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace velmora {
namespace {

void Collect(SceneObject& object, Search search, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A child that is switched off is skipped with all below it, so its own children are not
        // asked.
        if (search == Search::All || child.IsActiveSelf()) Collect(child, search, found);
    }
}

}  // namespace

std::string SceneObject::Path() const {
    // The root and the scene objects under it are left out: in root/Start/Table/Cup, the path of
    // Cup is "Table/Cup".
    const bool topLevel = !parent || !parent->parent || !parent->parent->parent;
    return topLevel ? name : parent->Path() + "/" + name;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
    SceneObject& home = newParent ? *newParent : Scenes::Main();
    if (destroying) return;
    if (&home == this || home.IsBelow(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Both depend on the old parent, so they must be read before the move.
    const Affine world = ToWorld();
    const Vec2 size = Size();
    home.Adopt(Detach());
    if (keepWorldPlace) {
        const Affine local = home.ToWorld().Inverse() * world;
        // A negative determinant means a mirrored place. The flip goes into the x scale, which
        // leaves the y axis free to give the rotation: a y axis of (-1, 0) is a turn of 90
        // degrees.
        const bool mirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
        SetScale({glm::length(local.xAxis) * (mirrored ? -1.0f : 1.0f), glm::length(local.yAxis)});
        SetRotation(glm::degrees(std::atan2(-local.yAxis.x, local.yAxis.y)));
        SetSize(size);
        SetLocalPosition(local.origin);
    }
    UpdateActive();
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

size_t SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    // The others close the gap in order: in A B C D, moving A to index 2 gives B C A D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    MarkShapeChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
        const SceneObject* first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    std::vector<const SceneObject*> queue = {this};
    // Breadth first, so a nearer match wins over a deeper one. The queue grows during the walk,
    // hence the index.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == path) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> found;
    Collect(*this, search, found);
    return found;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->Invalidate();
    MarkShapeChanged();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    // Taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    // Must run while the parent is still set, or the old ancestors would not be marked.
    MarkShapeChanged();
    parent = nullptr;
    return self;
}

}  // namespace velmora
