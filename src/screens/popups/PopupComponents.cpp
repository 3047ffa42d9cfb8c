#include "screens/popups/PopupComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Text.h"
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"
#include "ui/layout/UI_ContentSizeFitterUpdate.h"

namespace velmora {

void RegisterPopupComponents(ComponentTypes& types) {
    types.Add<UI_NotEnoughCurrencyPopUp>();
}

}  // namespace velmora
