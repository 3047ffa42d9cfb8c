#include "drive/State.h"

#include "data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "shell/loading/Loading.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

void ReadScenes(Json& state) {
    const std::vector<std::string> names = Scenes::LoadedNames();
    state["scene"] = names.empty() ? Json() : Json(names[0]);
    state["hotelScene"] = names.size() < 2 ? Json() : Json(names[1]);
    state["loading"] = Loading::Instance() && Loading::Instance()->IsShowing();
}

void ReadLayers(Json& state) {
    Json& keys = state["layers"] = Json::array();
    if (const auto layers = UICanvasController::Instance()) {
        for (const AbsUICanvas* layer : layers->OpenLayers()) keys.push_back(EnumName(layer->layerKey));
    }
}

void ReadSave(Json& state) {
    for (const char* field : {"hotel", "passed", "coins", "gems"}) state[field] = nullptr;
    if (!UserDataManager::IsLoaded()) return;
    state["hotel"] = UserDataManager::GetCurrentLocation();
    state["passed"] = UserDataManager::GetCurrentLevel();
    state["coins"] = UserDataManager::GetCoin();
    state["gems"] = UserDataManager::GetGem();
}

}  // namespace

Json ReadState(const Session& session) {
    Json state;
    ReadScenes(state);
    ReadLayers(state);
    ReadSave(state);
    state["errors"] = session.Errors();
    return state;
}

}  // namespace velmora
