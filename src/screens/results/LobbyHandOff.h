#pragma once

#include "engine/core/Action.h"

namespace velmora {

/// What the result screens leave for the lobby, which lies above them: `AppState<LobbyHandOff>()`.
struct LobbyHandOff {
    /// Runs once, when the lobby has next shown the popups that were due: the staff's word on the last level.
    Action onCheckPopupToShowDone;
};

}  // namespace velmora
