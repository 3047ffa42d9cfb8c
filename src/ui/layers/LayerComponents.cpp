/*
 * Registers the component classes of the layers and of their layout helpers with the given
 * registry.
 */
#include "ui/layers/LayerComponents.h"

#include "engine/camera/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasLoading.h"
#include "ui/layers/UICanvasPopup.h"
#include "ui/layers/dormant/UICompatibility.h"
#include "ui/layout/UILayoutUpdate.h"
#include "ui/layout/UI_ContentSizeFitterUpdate.h"

namespace velmora {

void RegisterLayerComponents(ComponentTypes& types) {
    // Just the classes named here are registered by this call, so a new one must be added to a
    // list.
    types.Add<AbsUICanvas, UICanvasController, UICanvasLoading, UICanvasPopup, UIChildCanvas, UICompatibility>();
    types.Add<UILayoutUpdate, UI_ContentSizeFitterUpdate>();
}

}  // namespace velmora
