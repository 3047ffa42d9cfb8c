#include "screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterScreensComponents(ComponentTypes& types) {
    types.Add<>();
}

}  // namespace velmora
