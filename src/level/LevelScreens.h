#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "level/LevelResults.h"

namespace velmora {

struct MissionFail;
struct SecondChance;

/// Everything that the level opens or tells on the floors above it: `AppService<LevelScreens>()`.
class LevelScreens {
public:
    virtual ~LevelScreens() = default;

    virtual void ShowLobby() = 0;
    virtual void CloseLobby() = 0;
    /// Lets the lobby show the popups that are due.
    virtual void CheckLobbyPopups() = 0;
    virtual Vec2 CatalogButtonPosition() const = 0;
    /// The upgrade engine takes up the timers of the hotel that has just been loaded.
    virtual void ResetUpgrades() = 0;
    virtual void AllowUpgradePopups() = 0;

    /// `exit` may be empty.
    virtual void ShowLevelInfo(Action play, Action exit) = 0;
    virtual void ShowOutOfLives(Action onRefilled) = 0;

    /// The texts of `reason` and `offer` are in the player's language.
    virtual void ShowFailNotice(const MissionFail& reason, Action onClosed) = 0;
    /// Calls exactly one of the two.
    virtual void ShowSecondChance(const SecondChance& offer, Action accept, Action decline) = 0;
    virtual void ShowWin(const LevelResults& results, bool isHardLevel) = 0;
    virtual void ShowLose(int missionValue, MissionFailType failedCondition) = 0;
};

}  // namespace velmora
