/*
 * Drives the components' hooks from one list for each pass. Enlist adds a component that has gone
 * live; Run first sees to outstanding starts, then calls the list and weeds out whatever is no
 * longer live or does not want the pass. The lists hold bare pointers, so FreeDestroyed must clear
 * them before it frees the objects.
 */
#include "engine/scene/Hooks.h"

#include "engine/core/Failure.h"
#include "engine/scene/Scenes.h"

namespace velmora {

void Hooks::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (const Pass pass : kPasses) {
        // Going off and on again between two runs adds no second entry, as the component is still
        // marked as listed.
        if (!(component.wantedPasses & ~component.listedPasses & Component::Bit(pass))) continue;
        component.listedPasses |= Component::Bit(pass);
        listed[static_cast<size_t>(pass)].push_back(&component);
    }
}

void Hooks::Bury(std::unique_ptr<SceneObject> object) {
    destroyed.push_back(std::move(object));
}

void Hooks::RunStarts() {
    while (!unstarted.empty()) {
        // The list is taken out first because an OnStart may enlist more, which the outer loop
        // picks up. A component that is no longer live is dropped, and comes back through Enlist
        // when it next goes live.
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            Isolated([&] { component->OnStart(); });
        }
    }
}

void Hooks::Run(Pass pass) {
    RunStarts();
    std::vector<Component*>& list = listed[static_cast<size_t>(pass)];
    // With the count fixed beforehand, components enlisted by a hook wait for the next run. An
    // index stays valid when the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component.live && component.started) Isolated([&] { Call(component, pass); });
    }
    std::erase_if(list, [bit = Component::Bit(pass)](Component* component) {
        if (component->live && (component->wantedPasses & bit)) return false;
        component->listedPasses &= ~bit;
        return true;
    });
}

void Hooks::FreeDestroyed() {
    if (destroyed.empty()) return;
    for (auto& list : listed) std::erase_if(list, [](const Component* component) { return component->IsGone(); });
    std::exchange(destroyed, {});
}

void Hooks::AnnounceBackground(bool inBackground) {
    Announce([&](Component& component) { component.OnAppFocus(!inBackground); });
    Announce([&](Component& component) { component.OnAppPause(inBackground); });
}

void Hooks::AnnounceQuit() {
    Announce([](Component& component) { component.OnAppQuit(); });
}

void Hooks::Call(Component& component, Pass pass) {
    switch (pass) {
        case Pass::FixedStep:
            return component.OnFixedStep();
        case Pass::Frame:
            return component.OnFrame();
        case Pass::LateFrame:
            return component.OnLateFrame();
    }
}

void Hooks::Announce(const std::function<void(Component&)>& hook) {
    for (Component* component : Scenes::Root().GetAllBelow<Component>()) {
        if (component->live) Isolated([&] { hook(*component); });
    }
}

}  // namespace velmora
