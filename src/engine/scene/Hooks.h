#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Calls the components' hooks pass by pass, and frees destroyed objects between frames.
class Hooks {
public:
    /// Takes a component that has just become live into the passes that it wants.
    void Enlist(Component& component);
    /// Keeps the memory of a destroyed object until the frame ends, as its code may still be running.
    void Bury(std::unique_ptr<SceneObject> object);

    void RunStarts();
    void Run(Pass pass);
    void FreeDestroyed();

    static void AnnounceBackground(bool inBackground);
    static void AnnounceQuit();

private:
    static constexpr std::array kPasses = {Pass::FixedStep, Pass::Frame, Pass::LateFrame};

    static void Call(Component& component, Pass pass);
    static void Announce(const std::function<void(Component&)>& hook);

    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Component*>, kPasses.size()> listed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};

}  // namespace velmora
