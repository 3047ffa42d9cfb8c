#include "engine/EngineComponents.h"

#include "engine/camera/Camera.h"
#include "engine/render/Mask.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace velmora {

void RegisterEngineComponents(ComponentTypes& types) {
    types.Add<Camera>();

    types.Add<Mask, MaskedBy>();

    types.Add<Canvas, CanvasGroup>();
}

}  // namespace velmora
