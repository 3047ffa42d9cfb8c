#pragma once

#include "engine/core/Event.h"

namespace velmora {

/// How the pre-level popup reaches the upgrade engine: `AppState<HudLink>()`.
class HudLink {
public:
    /// A level is being started: finished upgrades must wait for the lobby.
    Event<> onHoldUpgradePopups;
};

}  // namespace velmora
