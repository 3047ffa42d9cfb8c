/*
 * Registers the sale manager and its icon, both sale popups and the weekend card with the given
 * ComponentTypes, all in a single Add call.
 */
#include "screens/sales/SaleComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "screens/sales/PopUpSaleIcon.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"
#include "screens/sales/WeekendSalePack.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

void RegisterSaleComponents(ComponentTypes& types) {
    types.Add<PopUpSaleManager, PopUpSaleIcon, UI_PopUpSale, UI_WeekendSale, WeekendSalePack>();
}

}  // namespace velmora
