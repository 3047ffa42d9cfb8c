/*
 * Sets up, steps and tears down one run of the game. Each object handed over is held in `owned`
 * and found through `slots`, under a number that belongs to its type. A frame starts the clock
 * first, then finishes loads and runs starts before input, the fixed steps, the frame pass,
 * routines, tweens and the late pass. Destroyed objects are freed only after the last pass.
 */
#include "engine/core/Application.h"

#include <boost/core/demangle.hpp>

#include "engine/EngineComponents.h"
#include "engine/assets/Content.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace velmora {

Application::Application(const Options& options) {
    if (current) throw FatalError("an application is running already");
    // Set before anything is provided, so that static accessors such as `Random::Shared` already
    // reach this run.
    current = this;
    Provide(std::make_shared<Content>(options.contentFolder));
    Provide(std::make_shared<Random>(options.seed));
    RegisterEngineComponents(State<ComponentTypes>());
}

Application::~Application() {
    // Objects go first, while everything that their hooks may use is still there.
    try {
        State<Scenes>().UnloadAll();
    } catch (const FatalError& error) {
        Log::Error("{}", error.what());
    }
    State<Routines>().DropAll();
    State<Hooks>().FreeDestroyed();
    // Newest first. The slot is cleared before `object` dies at the end of the pass, so a lookup
    // from its destructor finds older objects but not itself. State that a destructor makes anew
    // lands in `owned` and is taken down by this same loop.
    while (!owned.empty()) {
        const auto [slot, object] = std::move(owned.back());
        owned.pop_back();
        slots[slot] = nullptr;
    }
    current = nullptr;
}

void Application::Frame(float seconds) {
    Time& time = State<Time>();
    Hooks& hooks = State<Hooks>();

    time.BeginFrame(seconds);
    State<Scenes>().FinishLoads();
    hooks.RunStarts();
    State<Input>().Dispatch();
    // May run no step or several: 0.05 seconds with nothing left over gives two steps and carries
    // 0.01 into the next frame.
    while (time.TakeFixedStep()) {
        SmoothMotion::BeginStep();
        hooks.Run(Pass::FixedStep);
        SmoothMotion::EndStep();
    }
    hooks.Run(Pass::Frame);
    State<Routines>().Step();
    State<Tweens>().Step();
    hooks.Run(Pass::LateFrame);
    hooks.FreeDestroyed();
}

void Application::SetInBackground(bool inBackground) {
    // Repeating the present state stops here, so components hear only of changes.
    if (std::exchange(background, inBackground) == inBackground) return;
    if (inBackground) Input::CancelAll();
    AudioOutput::Current().SetInBackground(inBackground);
    Hooks::AnnounceBackground(inBackground);
}

void Application::Quit() {
    Hooks::AnnounceQuit();
}

size_t Application::NewSlot() {
    // Counts for the whole process, not per run, because `SlotOf` remembers its number in a
    // static.
    static size_t count = 0;
    return count++;
}

void Application::ThrowMissing(const std::type_info& type) {
    throw FatalError("the application was not handed a " + boost::core::demangle(type.name()));
}

void Application::Keep(size_t slot, std::shared_ptr<void> object) {
    // A type may have got its number in an earlier run, so the gap is filled with nulls, which
    // `Find` reports as absent.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = object.get();
    owned.emplace_back(slot, std::move(object));
}

}  // namespace velmora
