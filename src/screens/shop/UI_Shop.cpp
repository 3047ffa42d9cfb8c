#include "screens/shop/UI_Shop.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "screens/shop/ShopElement.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/store/InAppPurchaseController.h"
#include "shell/utilities/StringHelper.h"

namespace velmora {
namespace {

constexpr float kScaleTime = 0.3f;

/// How a pack's extra reward reads on its tile: minutes as a time, anything else as a count.
std::string ExtraAmountText(const RewardElement& reward) {
    if (reward.rewardType == RewardType::INFINITY_HEART) return StringHelper::ConverMinuteToTimeShowAtUI(reward.amount);
    return fmt::format("x{}", reward.amount);
}

int HeadlineAmount(const ShopBankDataPack& pack) {
    return pack.listRewards.empty() ? 0 : pack.listRewards.front().amount;
}

}  // namespace

void UI_Shop::StartLayer() {
    AbsUICanvas::StartLayer();
    objAntiTouch->SetActive(false);
    btnMoreOffer->onClick.Add(this, &UI_Shop::OnClickMoreOffer);

    for (size_t j = 0; j < listSmallElement.size() && j < resource->listPackSmall.size(); ++j) {
        const ShopBankDataPack& pack = *resource->listPackSmall[j];
        ShopElement& tile = *listSmallElement[j];
        tile.Init(this, [this, j] { OnClickSmallPack(static_cast<int>(j)); });
        tile.SetData(resource->listSpriteSmallPacks.at(j), pack.packName, std::to_string(HeadlineAmount(pack)),
                     pack.labelText);
        tile.SetPriceSale(std::to_string(HeadlineAmount(pack) * 2));
    }
    for (size_t i = 0; i < listBigElement.size() && i < resource->listPackBig.size(); ++i) {
        const ShopBankDataPack& pack = *resource->listPackBig[i];
        ShopElementBig& tile = *listBigElement[i];
        tile.Init(this, [this, i] { OnClickBigPack(static_cast<int>(i)); });
        tile.SetData(resource->listSpriteBigPack.at(i), pack.packName, std::to_string(HeadlineAmount(pack)),
                     pack.labelText);
        tile.SetPriceSale(std::to_string(HeadlineAmount(pack) * 2));
        for (size_t k = 1; k < pack.listRewards.size(); ++k) {
            const RewardElement& reward = pack.listRewards[k];
            tile.ShowDataReward(static_cast<int>(k - 1), listRewardIcon->GetSpriteByType(reward.rewardType),
                                ExtraAmountText(reward), reward.rewardType);
        }
    }
}

void UI_Shop::ShowLayer() {
    AbsUICanvas::ShowLayer();
    ResetLayout();
    RefreshPrices();
    // Decided at each opening, so that a shop first made on a Sunday promises nothing doubled on Monday.
    SetWeekendDecoration(IsHaveWeekendSale());
    if (const auto attribution = AdjustSdkManager::Instance()) attribution->TrackSimpleEvent("shop_shown");
}

void UI_Shop::ResetLayout() {
    btnMoreOffer->Object().SetActive(true);
    objMoreSmall->SetActive(false);
    for (size_t j = 0; j < listSmallElement.size(); ++j) {
        listSmallElement[j]->SetActive(static_cast<int>(j) < amountSmallPackShowFirst);
    }
    for (size_t i = 0; i < listBigElement.size(); ++i) {
        listBigElement[i]->SetActive(static_cast<int>(i) < amountBigPackShowFirst);
    }
    if (scrollPacks) scrollPacks->SetNormalizedPosition(0, 0);
}

void UI_Shop::RefreshPrices() {
    const InAppPurchaseController* store = InAppPurchaseController::Find();
    const auto price = [store](const ShopBankDataPack& pack) {
        return store ? store->GetPrice(ProductDefine::IdOf(pack.indexInApp)).value_or("") : std::string();
    };
    for (size_t j = 0; j < listSmallElement.size() && j < resource->listPackSmall.size(); ++j) {
        listSmallElement[j]->SetPrice(price(*resource->listPackSmall[j]));
    }
    for (size_t i = 0; i < listBigElement.size() && i < resource->listPackBig.size(); ++i) {
        listBigElement[i]->SetPrice(price(*resource->listPackBig[i]));
    }
}

void UI_Shop::SetWeekendDecoration(bool isWeekend) {
    for (const auto& tile : listSmallElement) tile->SetEnableSale(isWeekend);
    for (const auto& tile : listBigElement) tile->SetEnableSale(isWeekend);
}

void UI_Shop::OnClickSmallPack(int index) {
    indexSmallPack = index;
    Buy(*resource->listPackSmall.at(static_cast<size_t>(index)));
}

void UI_Shop::OnClickBigPack(int index) {
    indexBigPack = index;
    Buy(*resource->listPackBig.at(static_cast<size_t>(index)));
}

void UI_Shop::Buy(const ShopBankDataPack& pack) {
    // The store pays the pack through the grant of its product; the answer only shows what came.
    if (InAppPurchaseController* store = InAppPurchaseController::Find()) {
        store->BuyProductID(ProductDefine::IdOf(pack.indexInApp), &ShopPacks::ShowPurchaseDone);
    }
}

void UI_Shop::OnClickMoreOffer() {
    if (IsExpanded()) return;
    StartRoutine(ExpandOffers());
}

bool UI_Shop::IsExpanded() const {
    return !btnMoreOffer->Object().IsActiveSelf();
}

Task UI_Shop::ExpandOffers() {
    objAntiTouch->SetActive(true);
    isAllowBack = false;
    for (const auto& tile : listSmallElement) {
        if (tile->isActiving()) tile->DoScaleDown(kScaleTime);
    }
    for (const auto& tile : listBigElement) {
        if (tile->isActiving()) tile->DoScaleDown(kScaleTime);
    }
    co_await RealSeconds(waitTimeExpandTween + 0.1f);

    objMoreSmall->SetActive(true);
    for (const auto& tile : listSmallElement) {
        tile->SetActive(true);
        tile->DoScaleUp(kScaleTime);
    }
    for (const auto& tile : listBigElement) {
        tile->SetActive(true);
        tile->DoScaleUp(kScaleTime);
    }
    btnMoreOffer->Object().SetActive(false);
    co_await RealSeconds(kScaleTime);

    isAllowBack = true;
    objAntiTouch->SetActive(false);
}

}  // namespace velmora
