
/*
 * Finds the shop's packs by store product, pays them and shows what they held. SetGrants ties each
 * product to GrantProduct, which looks the pack up again when a purchase arrives, so paying needs
 * no open shop. Payment and display are separate: ShowPurchaseDone changes no wallet.
 */
#include "data/UserDataManager.h"
#include "screens/shop/ShopData.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "services/store/ProductGrants.h"
#include "shell/clock/TimeManager.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
bool ShopPacks::IsHaveWeekendSale() {
    const Weekday day = TimeManager::GetNow().DayOfWeek();
    return day == Weekday::Saturday || day == Weekday::Sunday;
}

std::optional<ShopBankDataPack> ShopPacks::FindPack(std::string_view productId) {
    const Asset<ShopResource> resource = Asset<ShopResource>::Load(kResource);
    // Small packs are searched before big ones and the first match wins. Count-down sale packs are
    // not searched, so their products give none unless a regular pack shares them.
    for (const auto* list : {&resource->listPackSmall, &resource->listPackBig}) {
        for (const Asset<ShopBankDataPack>& pack : *list) {
            if (ProductDefine::IdOf(pack->indexInApp) == productId) return *pack;
        }
    }
    return std::nullopt;
}

bool ShopPacks::GrantProduct(std::string_view productId) {
    const std::optional<ShopBankDataPack> pack = FindPack(productId);
    if (!pack) return false;
    const bool isWeekend = IsHaveWeekendSale();
    for (const RewardElement& reward : pack->listRewards) {
        // On a Saturday, a reward of 50 diamonds pays 100, while any other reward type in the same
        // pack pays its listed amount.
        const bool isDoubled = isWeekend && reward.rewardType == RewardType::DIAMOND;
        UserDataManager::UpdateUserAsset(reward.rewardType, isDoubled ? reward.amount * 2 : reward.amount,
                                         SourceCurrency::SHOP);
    }
    return true;
}

void ShopPacks::SetGrants() {
    const Asset<ShopResource> resource = Asset<ShopResource>::Load(kResource);
    for (const auto* list : {&resource->listPackSmall, &resource->listPackBig}) {
        for (const Asset<ShopBankDataPack>& pack : *list) {
            ProductGrants::Set(ProductDefine::IdOf(pack->indexInApp), [](const std::string& id) { GrantProduct(id); });
        }
    }
}

void ShopPacks::ShowPurchaseDone(std::string_view productId) {
    const std::optional<ShopBankDataPack> pack = FindPack(productId);
    if (!pack) return;
    UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE)->SetData(pack->listRewards);
}

}  // namespace velmora
