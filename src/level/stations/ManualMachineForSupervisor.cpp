/*
 * Has the supervisor make a product on the spot and puts it straight on his tray. On arrival
 * `CanMixItemWithTray` picks the product and stores it in `itemId`, the machine shows its work for
 * the tier's time, and `WorkComplete` adds that same product. No shelf lies between, so a tray
 * that takes none of the products stops the work before it starts.
 */
#include "level/stations/ManualMachineForSupervisor.h"

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/animation/Pool.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/stations/Upgradeable.h"

namespace velmora {

void ManualMachineForSupervisor::Initialized() {
    // Makes `HideTick` do nothing until the tier has been read.
    isInit = false;
    MachineUpgradeState::Initialized();
    const GameDataManager& data = *GameDataManager::Instance();
    // A sub item works at the tier of its main item.
    _upgradeData = TierOf(data.isSubItem(machineId) ? data.GetMainIdOfSubItem(machineId) : machineId);
    isInit = true;
}

void ManualMachineForSupervisor::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(StaffType::Supervisor);
}

void ManualMachineForSupervisor::OnTouch() {
    Supervisor::Instance()->TouchCoordinate(this);
}

void ManualMachineForSupervisor::SupervisorMoveComplete() {
    Supervisor& supervisor = *Supervisor::Instance();
    // More than a test: success also sets `itemId`, which `WorkComplete` needs.
    if (!CanMixItemWithTray()) return supervisor.FailAction(ActionType::FullHand);
    // First, since a work that takes no time completes at once.
    ShowWorking(kWorking, animationSmokeToPlay, _upgradeData.completeTime);
    supervisor.Working(_upgradeData.completeTime, WhileAlive(this, [this] { WorkComplete(); }));
}

void ManualMachineForSupervisor::HideTick(bool force) {
    if (isInit && IsUnlocked()) Coordinate::HideTick(force);
}

bool ManualMachineForSupervisor::MachineHasThisItem(int productId) const {
    return std::ranges::count(allItemCanProduce, productId) > 0;
}

bool ManualMachineForSupervisor::CanMixItemWithTray() {
    // The first fit in list order wins: if the list is 4, 9 and the tray accepts only 9, `itemId`
    // becomes 9. When nothing fits, it keeps its former value.
    const auto found =
        std::ranges::find_if(allItemCanProduce, [](int id) { return Supervisor::Instance()->CanAddToTray(id); });
    if (found == allItemCanProduce.end()) return false;
    itemId = *found;
    return true;
}

void ManualMachineForSupervisor::WorkComplete() {
    // First, since his next tap may be this machine again.
    ShowIdle();
    Supervisor::Instance()->AddComponentToTray(itemId);
}

void ManualMachineForSupervisor::SetIdle() {
    // The parent is switched on as well, since an object under an inactive parent does not show.
    if (_animation) _animation->Object().Parent()->SetActive(true);
    ShowIdle();
}

Upgradeable* ManualMachineForSupervisor::SpawnItemToTray(int id) {
    SceneObject* product = MapController::Instance()->orderComponentPools->Spawn(id, spawnItemPos, &Object());
    if (!product) return nullptr;
    // The product is handed back hidden, so the caller decides when it appears; a pool that gives
    // none yields null above.
    product->SetActive(false);
    return product->Get<Upgradeable>();
}

}  // namespace velmora
