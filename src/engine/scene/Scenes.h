#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace velmora {

enum class LoadMode {
    Single,    ///< Replaces every loaded scene; only kept objects stay.
    Additive,  ///< Joins them.
};

/// A scene on its way in. It arrives at the start of the next frame unless it is held. Await it, or let it go.
class SceneLoad : public Wait {
public:
    /// A held load waits, and so do those asked for after it.
    void SetHeld(bool held) const { state->held = held; }
    bool IsOver() override { return state->done; }

private:
    friend class Scenes;
    struct State {
        std::string name;
        LoadMode mode;
        bool held = false;
        bool done = false;
    };
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// The loaded scenes. The scene "Start" is the file scenes/Start.json: `{"objects": [...]}`. A scene that cannot be
/// loaded throws a `ContentError` out of the frame.
class Scenes {
public:
    Scenes();

    static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);

    /// The last scene loaded in single mode, then those added to it.
    static std::vector<std::string> LoadedNames();

    /// Lets the object outlive every load.
    static void Keep(SceneObject& object);

    /// Above everything. Its children stand for the scenes, after one that holds the kept objects.
    static SceneObject& Root();
    /// Stands for the last scene loaded in single mode.
    static SceneObject& Main();

    /// The first active object with that tag.
    static SceneObject* FindTagged(std::string_view tag);

    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly) {
        return Root().GetBelow<T>(search);
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return Root().GetAllBelow<T>(search);
    }

private:
    friend class Application;

    void FinishLoads();
    void Bring(const SceneLoad::State& load);
    void UnloadScenes();
    void UnloadAll();

    SceneObject root{"root"};
    SceneObject* kept;
    Ref<SceneObject> main;
    std::deque<std::shared_ptr<SceneLoad::State>> pending;
};

}  // namespace velmora
