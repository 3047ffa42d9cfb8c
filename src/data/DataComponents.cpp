#include "data/DataComponents.h"

#include "data/GameDataManager.h"
#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterDataComponents(ComponentTypes& types) {
    types.Add<GameDataManager>();
}

}  // namespace velmora
