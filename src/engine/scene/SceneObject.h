#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, All };

/// A node of a scene's tree. It owns its children and components, and has a place, and a rectangle that can hang on
/// its parent's by anchors. Objects outside a canvas mostly leave the rectangle empty. Y points up.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    /// A new, active object; without a parent, at the top of the main scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Disables and destroys its components and children at once: every `Ref` to them reads as gone on return.
    void Destroy();

    std::string name;
    std::string tag;

    /// The names from the top of its scene down to it, joined by "/".
    std::string Path() const;

    // Activity

    /// Its own switch and those of all its parents are on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Changes at each deactivation.
    uint32_t Activation() const { return activation; }

    // Tree

    /// The parent of a top-level object is the object that stands for its scene.
    SceneObject* Parent() const { return parent; }
    /// Becomes the last child. Null is the top of the main scene.
    void SetParent(SceneObject* newParent, bool keepWorldPlace = false);
    bool IsBelow(const SceneObject& ancestor) const;

    /// A copy, so that the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    size_t ChildCount() const { return children.size(); }
    SceneObject& Child(size_t index) const { return *children.at(index); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void MoveToLastSibling() { SetSiblingIndex(SIZE_MAX); }

    /// The nearest object of that name below it, active or not; "a/b" is the nearest b below the nearest a.
    SceneObject* Find(std::string_view path) const;

    // Components

    /// Runs its first hooks at once, with its fields at their defaults.
    template <class T>
    T& Add() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Awaken();
        return component;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetAbove<T>();
    }

    /// On this object and all below it, parents first.
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(search)) {
            for (const auto& component : object->components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        }
        return all;
    }

    template <class T>
    T* GetBelow(Search search = Search::ActiveOnly) {
        const std::vector<T*> all = GetAllBelow<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    /// This object and all below it, parents first. Its own switch is not looked at.
    std::vector<SceneObject*> Subtree(Search search = Search::All);

    // Place

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition, position); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }

    /// Among things of equal sort order, the greater depth is drawn behind. It adds up along the parents.
    float depth = 0;
    float WorldDepth() const { return parent ? depth + parent->WorldDepth() : depth; }

    const Affine& ToWorld() const { return Placed().toWorld; }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

    // Rectangle

    /// Two corners, as shares of the parent's rectangle. Apart, they stretch the object with its parent.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& value) { Change(anchors, value); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    /// What the size adds to the space between the anchors.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 value) {
        if (extraSize != value) MarkShapeChanged();
        Change(extraSize, value);
    }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { SetExtraSize(size - AnchorArea().Size()); }

    /// In its own space, where the pivot is the origin.
    const Rect& LocalRect() const { return Placed().rect; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// Changes when something at or below it is resized, switched, added, removed or reordered, or gets a new text.
    uint32_t ShapeRevision() const { return shapeRevision; }
    void MarkShapeChanged() {
        for (SceneObject* at = this; at; at = at->parent) ++at->shapeRevision;
    }

private:
    friend class ObjectBuilder;
    friend class Scenes;

    struct Placement {
        Affine toWorld;
        Rect rect;
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    /// Neither of these runs a hook; `Awaken` does that for all that is new at or below this object.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    Component& Attach(std::unique_ptr<Component> component);
    void Awaken();

    std::unique_ptr<SceneObject> Detach();
    void UpdateActive();
    std::vector<Component*> AllComponents();

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Invalidate();
    }
    void Invalidate();
    const Placement& Placed() const {
        if (stale) Place();
        return placement;
    }
    void Place() const;
    Rect AnchorArea() const;
    Vec2 AnchorPoint() const { return AnchorArea().At(pivot); }

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool activeSelf = true;
    bool active = false;
    bool destroying = false;
    uint32_t activation = 0;
    uint32_t shapeRevision = 0;

    Vec2 anchoredPosition{0};
    Vec2 scale{1};
    float rotation = 0;
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 extraSize{0};
    mutable Placement placement;
    mutable bool stale = true;
};

}  // namespace velmora
