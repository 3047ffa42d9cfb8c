/*
 * Adds the data folder's components to the registry; RegisterComponents calls it before any scene
 * loads.
 */
#include "data/DataComponents.h"

#include "data/GameDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterDataComponents(ComponentTypes& types) {
    types.Add<GameDataManager>();
    types.Add<LivesManager>();
}

}  // namespace velmora
