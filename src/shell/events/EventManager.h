#pragma once

#include "engine/core/Event.h"
#include "shell/events/RewardType.h"

namespace velmora {

/// Names the shapes of the game's shared events, and carries the wallet's. The one instance is
/// `AppState<EventManager>()`.
class EventManager {
public:
    using OnVoidDelegate = Event<>;
    using OnBoolDelegate = Event<bool>;
    using OnFloatValueChange = Event<float>;
    using OnUserAssetDataChange = Event<RewardType>;

    void UpdateData(RewardType type) const { onUserDataAssetChange.Raise(type); }

    /// After every change of the wallet, with the entry that changed.
    OnUserAssetDataChange onUserDataAssetChange;
};

}  // namespace velmora
