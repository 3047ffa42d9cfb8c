#pragma once

#include <functional>
#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "shell/events/RewardType.h"

namespace velmora {

/// How the HUD and the pre-level popup reach the exchange and the upgrade engine: `AppState<HudLink>()`.
class HudLink {
public:
    /// Offers a booster for diamonds, then calls one of the two, which may be empty. Unbound, it declines.
    static void OpenExchange(RewardType type, Action bought, Action declined);

    std::function<void(RewardType, Action, Action)> openExchange;
    /// A level is being started: finished upgrades must wait for the lobby.
    Event<> onHoldUpgradePopups;
};

}  // namespace velmora
