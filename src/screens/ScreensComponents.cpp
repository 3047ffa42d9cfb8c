/*
 * Gathers the registration of the screens' component types, group by group, behind one call, so
 * that its caller needs none of the groups' headers. A new group of screens has to be added here.
 */
#include "screens/ScreensComponents.h"

#include "screens/hud/HudComponents.h"
#include "screens/popups/PopupComponents.h"
#include "screens/results/ResultComponents.h"
#include "screens/sales/SaleComponents.h"
#include "screens/shop/ShopComponents.h"
#include "screens/upgrades/UpgradeComponents.h"

namespace velmora {

void RegisterScreensComponents(ComponentTypes& types) {
    RegisterHudComponents(types);
    RegisterResultComponents(types);
    RegisterPopupComponents(types);
    RegisterUpgradeComponents(types);
    RegisterShopComponents(types);
    RegisterSaleComponents(types);
}

}  // namespace velmora
