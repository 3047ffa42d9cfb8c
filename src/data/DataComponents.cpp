#include "data/DataComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterDataComponents(ComponentTypes& types) {
    types.Add<>();
}

}  // namespace velmora
