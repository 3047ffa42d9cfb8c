/*
 * Forwards the action to the function bound in application state, if there is one.
 */
#include "screens/results/LobbyHandOff.h"

#include "engine/core/Application.h"

namespace velmora {

void LobbyHandOff::SetOnCheckPopupToShowDone(Action action) {
    if (const auto& set = AppState<LobbyHandOff>().setOnCheckPopupToShowDone) set(std::move(action));
}

}  // namespace velmora
