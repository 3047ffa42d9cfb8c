#pragma once

#include "data/hotel/ItemData.h"
#include "level/stations/AnimatedMachine.h"

namespace velmora {

class Upgradeable;

/// A machine that makes a product only while the supervisor works at it, straight onto his tray.
class ManualMachineForSupervisor : public AnimatedMachine {
public:
    void Initialized() override;
    void InitTickLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;
    void HideTick(bool force) override;

    bool MachineHasThisItem(int productId) const;
    /// Chooses `itemId`: the first product that a tray can take.
    bool CanMixItemWithTray();
    void WorkComplete();
    void SetIdle();
    /// A hidden picture of that product from the map's pool, placed at the machine; null when there is no such pool.
    Upgradeable* SpawnItemToTray(int id);

    /// The product chosen at the supervisor's last arrival.
    int itemId = 0;
    /// In order of preference.
    std::vector<int> allItemCanProduce;

private:
    UpgradeData _upgradeData;
    std::string animationName;
    std::string animationSmokeToPlay;
    Vec2 spawnItemPos{0};
    bool isInit = false;

    BOOST_DESCRIBE_CLASS(ManualMachineForSupervisor, (AnimatedMachine), (itemId, allItemCanProduce), (),
                         (animationName, animationSmokeToPlay, spawnItemPos))
};

}  // namespace velmora
