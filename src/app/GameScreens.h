/*
 * The level sees only the LevelScreens interface; BindFloors provides this class as its
 * implementation.
 */
#pragma once

#include "level/LevelScreens.h"

namespace velmora {

/// Opens the game's screens for the level.
class GameScreens : public LevelScreens {
public:
    // Does nothing if the lobby is already open.
    void ShowLobby() override;
    void CloseLobby() override;
    void CheckLobbyPopups() override;
    // Falls back to the middle of the screen without a lobby.
    Vec2 CatalogButtonPosition() const override;
    void ResetUpgrades() override;
    void AllowUpgradePopups() override;

    void ShowLevelInfo(Action play, Action exit) override;
    void ShowOutOfLives(Action onRefilled) override;

    void ShowFailNotice(const MissionFail& reason, Action onClosed) override;
    // Exactly the offer's type, title, content and diamond amount are passed on.
    void ShowSecondChance(const SecondChance& offer, Action accept, Action decline) override;
    void ShowWin(const LevelResults& results, bool isHardLevel) override;
    void ShowLose(int missionValue, MissionFailType failedCondition) override;
};

}  // namespace velmora
