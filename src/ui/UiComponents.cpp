#include "ui/UiComponents.h"
#include "ui/layers/LayerComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {

void RegisterUiComponents(ComponentTypes& types) {
    RegisterLayerComponents(types);
    types.Add<PlayButtonAnimation>();
}

}  // namespace velmora
