/*
 * Registers the currency, exchange and booster information popups with the engine's type list. The
 * includes also bring in the widgets and the layout helper beside the popups' own headers.
 */
#include "screens/popups/PopupComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/popups/UI_ExchangePopUp.h"
#include "screens/popups/UI_InforBooster.h"
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UI_ContentSizeFitterUpdate.h"

namespace velmora {

void RegisterPopupComponents(ComponentTypes& types) {
    types.Add<UI_NotEnoughCurrencyPopUp, UI_ExchangePopUp, UI_InforBooster>();
}

}  // namespace velmora
