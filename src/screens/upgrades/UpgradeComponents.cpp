/*
 * Enters the component types of the upgrade screens in the registry it is given, one Add call for
 * each. A new component needs its line here and its header above, as Add is instantiated with the
 * type. UpgradeDot and UpgradeInfoController come in with UpgradeItem.h and UpgradeInfo.h.
 */
#include "screens/upgrades/UpgradeComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/ItemUpgradeTab.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/PopupDelivery.h"
#include "screens/upgrades/UpgradeCar.h"
#include "screens/upgrades/UpgradeInfo.h"
#include "screens/upgrades/UpgradeItem.h"

namespace velmora {

void RegisterUpgradeComponents(ComponentTypes& types) {
    types.Add<GlobalFunction>();
    types.Add<PopupCatalog>();
    types.Add<ItemUpgradeTab>();
    types.Add<UpgradeItem>();
    types.Add<UpgradeDot>();
    types.Add<UpgradeInfoController>();
    types.Add<UpgradeInfo>();
    types.Add<UpgradeCar>();
    types.Add<PopupDelivery>();
    types.Add<ItemDelivery>();
}

}  // namespace velmora
