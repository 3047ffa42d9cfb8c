#include "services/ServicesComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterServicesComponents(ComponentTypes& types) {
    types.Add<>();
}

}  // namespace velmora
