#pragma once

#include "level/staff/StaffType.h"
#include "level/stations/MachineUpgradeState.h"

namespace velmora {

/// A shelf of one product that never runs out.
class ItemSupplies : public MachineUpgradeState {
public:
    void InitTickLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;
    /// She has no tray, so she only goes on with her queue.
    void ReceptionistMoveComplete() override;

    int GetItemId() const { return itemId; }

    int itemId = 0;
    StaffType type = StaffType::Supervisor;

private:
    BOOST_DESCRIBE_CLASS(ItemSupplies, (MachineUpgradeState), (itemId, type), (), ())
};

}  // namespace velmora
