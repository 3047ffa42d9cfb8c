#pragma once

#include "level/spots/Coordinate.h"

namespace velmora {

/// Base of the spots that belong to a machine item. Such a spot is shown only while its item is unlocked, and
/// announces itself with a flash the first time that a level starts after that.
class MachineUpgradeState : public Coordinate {
public:
    void Initialized() override;
    virtual void SetStateUnLock(bool isUnlocked);
    bool IsUnlocked() const;
    /// Once for each hotel and node.
    void CheckUnlockAnim();

    int machineId = 0;

private:
    std::string AnnouncedKey() const;

    /// Shown in its place while it is locked.
    OptionalRef<SceneObject> objNotUnlocked;

    BOOST_DESCRIBE_CLASS(MachineUpgradeState, (Coordinate), (machineId), (), (objNotUnlocked))
};

}  // namespace velmora
