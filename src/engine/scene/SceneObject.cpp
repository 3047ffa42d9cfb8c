/*
 * Keeps the active state of the tree and the hooks of its components in step. Changes go through
 * UpdateActive, which derives the flag from the object's own switch, its destruction mark and its
 * parent, then lets the affected components react. Destroy disables the subtree this way first,
 * then runs OnDestroy, marks everything as expired and hands the subtree over to Hooks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"

namespace velmora {

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& home = parent ? *parent : Scenes::Main();
    SceneObject& object = home.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.UpdateActive();
    return object;
}

void SceneObject::Destroy() {
    if (destroying) return;
    const std::vector<SceneObject*> doomed = Subtree();
    for (SceneObject* object : doomed) object->destroying = true;
    UpdateActive();

    // All hooks run before anything expires, so that each still finds its neighbours.
    for (Component* component : AllComponents()) {
        // Cleared as it is read, so that OnDestroy does not run twice, nor for a component whose
        // Create never ran.
        if (std::exchange(component->created, false)) Isolated([&] { component->OnDestroy(); });
    }
    // Gathered afresh, as the hooks may have added or removed objects since the first walk.
    for (SceneObject* object : Subtree()) {
        object->destroying = true;
        object->Expire();
        for (const auto& component : object->components) component->Expire();
    }
    AppState<Hooks>().Bury(Detach());
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    MarkShapeChanged();
    UpdateActive();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Awaken() {
    // Enables no new component yet: created is still false, so UpdateLive leaves it off until the
    // loops below.
    UpdateActive();
    const std::vector<Component*> all = AllComponents();
    for (Component* component : all) component->Create();
    for (Component* component : all) component->UpdateLive();
}

// Every switch is set before any hook runs, so that a hook sees the tree as it will be.
void SceneObject::UpdateActive() {
    const auto wanted = [](const SceneObject& object) {
        return object.activeSelf && !object.destroying && object.parent && object.parent->active;
    };
    if (active == wanted(*this)) return;

    std::vector<Component*> affected;
    for (SceneObject* object : Subtree(Search::ActiveOnly)) {
        // Reads the parent's flag, so a parent must be updated before its children.
        object->active = wanted(*object);
        if (!object->active) ++object->activation;
        for (const auto& component : object->components) affected.push_back(component.get());
    }
    // These pointers stay valid even if a hook destroys an object, as Hooks keeps it until
    // FreeDestroyed.
    for (Component* component : affected) component->UpdateLive();
}

std::vector<Component*> SceneObject::AllComponents() {
    std::vector<Component*> all;
    for (const SceneObject* object : Subtree()) {
        for (const auto& component : object->components) all.push_back(component.get());
    }
    return all;
}

}  // namespace velmora
