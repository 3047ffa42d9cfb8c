/*
 * Fills one weekend card from the shop's small packs, or hides it when its index has no pack,
 * sprite or reward to show.
 */
#include "screens/sales/WeekendSalePack.h"

#include <string>

#include "data/store/ProductDefine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/shop/ShopData.h"
#include "services/store/InAppPurchaseController.h"
#include "shell/language/LocalizeText.h"

namespace velmora {

void WeekendSalePack::Show(const ShopResource& shop) {
    // A negative index turns into a very large unsigned value, so the size tests below hide that
    // card too.
    const auto index = static_cast<size_t>(indexPack);
    const bool isShown = index < shop.listPackSmall.size() && index < shop.listSpriteSmallPacks.size() &&
                         !shop.listPackSmall[index]->listRewards.empty();
    Object().SetActive(isShown);
    if (!isShown) return;
    const ShopBankDataPack& pack = *shop.listPackSmall[index];
    // Only the first reward counts: an amount of 50 is shown as 50 beside 100. The test above
    // guarantees that it exists.
    const int amount = pack.listRewards.front().amount;
    imgPack->sprite = shop.listSpriteSmallPacks[index];
    txtPackName->SetLanguageId(pack.packName);
    txtAmount->SetText(std::to_string(amount));
    txtDoubled->SetText(std::to_string(amount * 2));
    // Asked at each showing: the store may have had no prices yet when the layer was made.
    const InAppPurchaseController* store = InAppPurchaseController::Find();
    const std::string price =
        store ? store->GetPrice(ProductDefine::IdOf(pack.indexInApp)).value_or("") : std::string();
    txtPrice->SetText(price);
    // An empty price hides the tag as well, and a later Show brings it back once there is a price.
    objPrice->SetActive(!price.empty());
}

}  // namespace velmora
