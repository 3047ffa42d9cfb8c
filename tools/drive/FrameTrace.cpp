/*
 * Logs changes of state rather than every frame. Record puts the loaded scenes, the loading
 * screen, the open layers and the level's state into words, and Note writes each to the file only
 * when it differs from the text it last had. The four texts start empty, so the first call writes
 * all four lines.
 */
#include "drive/FrameTrace.h"

#include <fmt/ranges.h>

#include "engine/assets/Read.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "shell/loading/Loading.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

FrameTrace::FrameTrace(const std::filesystem::path& path) : file(path) {
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void FrameTrace::Record(int64_t frame) {
    Note(frame, scenes, "scenes " + fmt::format("{}", fmt::join(Scenes::LoadedNames(), " ")));
    Note(frame, loading, Loading::Instance() && Loading::Instance()->IsShowing() ? "loading" : "loaded");
    std::string keys = "layers";
    if (const auto controller = UICanvasController::Instance()) {
        // The order of the layers is part of the text, so a mere change of order gives a new line.
        for (const AbsUICanvas* layer : controller->OpenLayers()) keys += " " + std::string(EnumName(layer->layerKey));
    }
    Note(frame, layers, std::move(keys));
    const auto level = GamePlayController::Instance();
    Note(frame, gameState, "level " + std::string(level ? EnumName(level->gameState) : "none"));
}

void FrameTrace::Note(int64_t frame, std::string& last, std::string now) {
    if (now == last) return;
    last = std::move(now);
    // endl flushes, so the lines written before a crash are not lost in the stream's buffer.
    file << frame << ' ' << last << std::endl;
}

}  // namespace velmora
