#pragma once

#include <functional>

#include "engine/core/Action.h"

namespace velmora {

/// How the result screens leave something for the lobby, which lies above them: `AppState<LobbyHandOff>()`, bound to
/// the lobby's own continuation. Unbound, the action is dropped.
class LobbyHandOff {
public:
    /// Runs once, when the lobby has next offered what was due: the staff's word on the last level.
    static void SetOnCheckPopupToShowDone(Action action);

    std::function<void(Action)> setOnCheckPopupToShowDone;
};

}  // namespace velmora
