/*
 * Adds the dormant UI components to the given type registry in three groups: the skeleton player,
 * the popups and the debug tools.
 */
#include "ui/dormant/DormantComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "ui/dormant/SkeletonGraphicController.h"
#include "ui/dormant/debug/Demo.h"
#include "ui/dormant/debug/DemoScene.h"
#include "ui/dormant/debug/LoadExamples.h"
#include "ui/dormant/debug/Markers.h"
#include "ui/dormant/debug/PhaseDebugger.h"
#include "ui/dormant/debug/Test1.h"
#include "ui/dormant/popups/BasePopup.h"
#include "ui/dormant/popups/PopupControllerInMenu.h"

namespace velmora {

void RegisterDormantUiComponents(ComponentTypes& types) {
    types.Add<SkeletonGraphicController>();
    // The menu's controller is registered as a type of its own, beside its base.
    types.Add<BasePopup, PopupController, PopupControllerInMenu>();
    types.Add<PhaseDebugger, Demo, DemoScene, LoadExamples, Test, Test1, Ball>();
}

}  // namespace velmora
