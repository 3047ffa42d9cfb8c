#include "screens/ScreensComponents.h"

#include "screens/hud/HudComponents.h"
#include "screens/popups/PopupComponents.h"
#include "screens/results/ResultComponents.h"

namespace velmora {

void RegisterScreensComponents(ComponentTypes& types) {
    RegisterHudComponents(types);
    RegisterResultComponents(types);
    RegisterPopupComponents(types);
}

}  // namespace velmora
