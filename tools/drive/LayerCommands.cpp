/*
 * Adds commands that bring up a screen by its key, or a popup with two given texts, and that
 * return once it has finished opening. Both need a UICanvasController and fail in a scene without
 * one.
 */
#include "drive/Command.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

constexpr int kMostOpeningFrames = 300;

UICanvasController& Controller() {
    if (const auto controller = UICanvasController::Instance()) return *controller;
    throw CommandError("this scene shows no screens");
}

void WaitUntilOpen(Session& session, const Ref<AbsUICanvas>& layer) {
    for (int frame = 0; frame < kMostOpeningFrames; ++frame) {
        session.Frame();
        // A frame runs before the first look. A null layer ends the wait without an error.
        if (!layer || layer->IsLayerOpenDone()) return;
    }
    throw CommandError("the screen did not finish opening");
}

void Open(Session& session, const Arguments& arguments, Json&) {
    const std::string& name = arguments.Word(0);
    UICanvasKey key = UICanvasKey::NONE;
    // The name must match an enumerator of UICanvasKey exactly.
    if (!boost::describe::enum_from_string(name.c_str(), key)) throw CommandError("unknown screen: " + name);
    const Ref<AbsUICanvas> layer = Controller().ShowLayer(key);
    if (!layer) throw CommandError("no template for " + name);
    WaitUntilOpen(session, layer);
}

void Message(Session& session, const Arguments& arguments, Json&) {
    const UICanvasController& controller = Controller();
    UICanvasPopup::OpenPopup(arguments.Word(0), arguments.Word(1), true);
    // The popup is taken to be the last of the open layers, so it is looked up right after
    // OpenPopup, before a frame runs.
    WaitUntilOpen(session, controller.OpenLayers().back());
}

}  // namespace

void AddLayerCommands(Commands& commands) {
    commands["open"] = Open;
    commands["message"] = Message;
}

}  // namespace velmora
