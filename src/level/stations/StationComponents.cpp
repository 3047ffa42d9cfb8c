/*
 * Registers the station components by type with the ComponentTypes it is given, six in each of two
 * calls. TimedServiceDesk is not among them: its OnServed is pure virtual, so only classes derived
 * from it, such as TaxiOrderLocation, can be created. The render and widget headers complete types
 * that station headers just forward-declare, as Upgradeable.h does with Image and ParticleSystem.
 */
#include "level/stations/StationComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Image.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/FlowerRingOrder.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/TaxiOrderLocation.h"
#include "level/stations/TaxiStopStation.h"
#include "level/stations/Upgradeable.h"
#include "level/stations/WarmingRoomStation.h"
#include "level/stations/WoodStorage.h"
#include "level/timers/TimeCircle.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void RegisterStationComponents(ComponentTypes& types) {
    types.Add<Upgradeable, AutoMachine, ManualMachineForSupervisor, ItemContainer, ItemSupplies, CleaningSupplies>();
    types.Add<TaxiOrderLocation, TaxiStopStation, FlowerRingOrder, FireplaceMachine, WarmingRoomStation, WoodStorage>();
}

}  // namespace velmora
