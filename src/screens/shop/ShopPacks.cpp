
#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "screens/shop/ShopData.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "shell/clock/TimeManager.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

constexpr std::string_view kProductIds[] = {
    "com.velmora.20gems",       "com.velmora.110gems",      "com.velmora.240gems",       "com.velmora.500gems",
    "com.velmora.1100gems",     "com.velmora.2400gems",     "com.velmora.bellhop",       "com.velmora.porter",
    "com.velmora.concierge",    "com.velmora.manager",      "com.velmora.grandhotelier", "com.velmora.newcommerset",
    "com.velmora.smallwinner1", "com.velmora.smallwinner2", "com.velmora.smallwinner3",  "com.velmora.smallwinner4",
    "com.velmora.greatedeal1",  "com.velmora.greatedeal2",  "com.velmora.greatedeal3",   "com.velmora.helpinghand",
    "com.velmora.102",          "com.velmora.38",           "com.velmora.160",           "com.velmora.65",
    "com.velmora.128",          "com.velmora.72",
};

}  // namespace

std::string_view ProductId(indexInappProduct slot) {
    return kProductIds[static_cast<size_t>(slot)];
}

std::string ShopStore::Price(indexInappProduct slot) {
    const auto& price = AppState<ShopStore>().price;
    return price ? price(ProductId(slot)) : std::string();
}

void ShopStore::Buy(indexInappProduct slot) {
    const auto& buy = AppState<ShopStore>().buy;
    if (buy) {
        buy(ProductId(slot));
    } else {
        UICanvasPopup::OpenPopup("Oops!", "The shop is not available now!", true);
    }
}

bool ShopPacks::IsHaveWeekendSale() {
    const Weekday day = TimeManager::GetNow().DayOfWeek();
    return day == Weekday::Saturday || day == Weekday::Sunday;
}

std::optional<ShopBankDataPack> ShopPacks::FindPack(std::string_view productId) {
    const Asset<ShopResource> resource = Asset<ShopResource>::Load(kResource);
    for (const auto* list : {&resource->listPackSmall, &resource->listPackBig}) {
        for (const Asset<ShopBankDataPack>& pack : *list) {
            if (ProductId(pack->indexInApp) == productId) return *pack;
        }
    }
    return std::nullopt;
}

bool ShopPacks::GrantProduct(std::string_view productId) {
    const std::optional<ShopBankDataPack> pack = FindPack(productId);
    if (!pack) return false;
    const bool isWeekend = IsHaveWeekendSale();
    for (const RewardElement& reward : pack->listRewards) {
        const bool isDoubled = isWeekend && reward.rewardType == RewardType::DIAMOND;
        UserDataManager::UpdateUserAsset(reward.rewardType, isDoubled ? reward.amount * 2 : reward.amount,
                                         SourceCurrency::SHOP);
    }
    UserDataManager::LocalSave();
    UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE)->SetData(pack->listRewards);
    return true;
}

}  // namespace velmora
