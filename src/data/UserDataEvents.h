#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace velmora {

/// What `UserDataManager` has to tell the floors above it. `app/` binds `AppState<UserDataEvents>()`.
struct UserDataEvents {
    /// An analytics event without parameters.
    Event<std::string_view> onLogEvent;
    /// An analytics event of coins or diamonds: its name, then the parameters "source" and "amount".
    Event<std::string_view, std::string_view, int> onLogCurrencyEvent;
    /// The player was given that many minutes of infinite lives.
    Event<int> onInfiniteLives;
};

}  // namespace velmora
