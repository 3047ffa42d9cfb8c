/*
 * Adds the shop's tiles, their weekend decoration and the shop and purchase screens to the
 * component types it is given, in a single call that leaves everything else in there alone.
 */
#include "screens/shop/ShopComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "screens/shop/ShopElement.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "screens/shop/UI_Shop.h"
#include "shell/language/LocalizeText.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

void RegisterShopComponents(ComponentTypes& types) {
    types.Add<SaleElement, ShopElement, ShopElementBig, ShopElementSpecial, UI_Shop, UI_PurchaseDone>();
}

}  // namespace velmora
