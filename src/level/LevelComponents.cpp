#include "level/LevelComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterLevelComponents(ComponentTypes& types) {
    types.Add<>();
}

}  // namespace velmora
