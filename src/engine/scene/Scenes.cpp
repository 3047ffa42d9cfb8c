/*
 * Queues scene loads and brings them in one at a time, as children of a single root. Load only
 * adds a state that the caller's SceneLoad shares; FinishLoads later takes the front one, and
 * Bring builds, adopts and awakens it. The root's first child holds the kept objects, and
 * unloading relies on that place.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/ObjectBuilder.h"

namespace velmora {

Scenes::Scenes() {
    // The root has no parent to take its activity from, and objects start inactive.
    root.active = true;
    kept = &SceneObject::Create("kept", &root);
}

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
    auto state = std::make_shared<SceneLoad::State>(SceneLoad::State{std::move(name), mode});
    AppState<Scenes>().pending.push_back(state);
    return SceneLoad(state);
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const SceneObject* scene : Root().Children()) {
        if (scene != AppState<Scenes>().kept && !scene->name.empty()) names.push_back(scene->name);
    }
    return names;
}

void Scenes::Keep(SceneObject& object) {
    object.SetParent(AppState<Scenes>().kept, true);
}

SceneObject& Scenes::Root() {
    return AppState<Scenes>().root;
}

SceneObject& Scenes::Main() {
    Scenes& scenes = AppState<Scenes>();
    // Objects made before the first load live in a scene without a name.
    if (!scenes.main) scenes.main = &SceneObject::Create("", &scenes.root);
    return *scenes.main;
}

SceneObject* Scenes::FindTagged(std::string_view tag) {
    for (SceneObject* object : Root().Subtree(Search::ActiveOnly)) {
        if (object->tag == tag) return object;
    }
    return nullptr;
}

void Scenes::FinishLoads() {
    // Only the front is looked at, so a held load also stops those behind it.
    if (pending.empty() || pending.front()->held) return;
    const auto load = std::move(pending.front());
    pending.pop_front();
    Bring(*load);
    load->done = true;
}

void Scenes::Bring(const SceneLoad::State& load) {
    const auto document = Content::Parse("scenes/" + load.name);
    // Built before anything is unloaded: if the content is bad, the exception leaves the old
    // scenes in place.
    std::unique_ptr<SceneObject> built = ObjectBuilder::BuildScene(load.name, document->Root());
    if (load.mode == LoadMode::Single) UnloadScenes();
    SceneObject& scene = root.Adopt(std::move(built));
    // Set before the first hooks run, so that what they create without a parent lands in the new
    // scene.
    if (load.mode == LoadMode::Single) main = &scene;
    scene.Awaken();
    Log::Info("Loaded the scene {}", load.name);
}

void Scenes::UnloadScenes() {
    // Last in, first out: an added scene leans on the managers of the main one.
    while (root.ChildCount() > 1) root.Child(root.ChildCount() - 1).Destroy();
}

void Scenes::UnloadAll() {
    UnloadScenes();
    for (SceneObject* object : kept->Children()) object->Destroy();
}

}  // namespace velmora
