/*
 * Runs the shop screen: it fills the tiles, shows prices and sale state, sends purchases to the
 * store and unfolds the hidden offers. StartLayer does the lasting setup of the regular tiles,
 * while ShowLayer redoes whatever can change between openings: layout, special tile, prices and
 * weekend decoration. The special tile follows shownSpecialId, set at opening and dropped once its
 * sale ends. A tap only asks the store to buy; the callbacks here display the result and pay
 * nothing.
 */
#include "screens/shop/UI_Shop.h"

#include <fmt/format.h>

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/shop/ShopElement.h"
#include "screens/shop/UI_PurchaseDone.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/store/InAppPurchaseController.h"
#include "shell/clock/TimeManager.h"
#include "shell/utilities/StringHelper.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// The wait between shrinking and growing in ExpandOffers must stay longer than this, or both
// tweens would work on one tile at once.
constexpr float kScaleTime = 0.3f;

/// How a pack's extra reward reads on its tile: minutes as a time, anything else as a count.
std::string ExtraAmountText(const RewardElement& reward) {
    if (reward.rewardType == RewardType::INFINITY_HEART) return StringHelper::ConverMinuteToTimeShowAtUI(reward.amount);
    return fmt::format("x{}", reward.amount);
}

// The first reward is the one shown large; a pack without rewards reads as 0.
int HeadlineAmount(const ShopBankDataPack& pack) {
    return pack.listRewards.empty() ? 0 : pack.listRewards.front().amount;
}

}  // namespace

// Meant to run once per layer: the more-offers handler and the extra reward cells are added
// without removing earlier ones.
void UI_Shop::StartLayer() {
    AbsUICanvas::StartLayer();
    objAntiTouch->SetActive(false);
    btnMoreOffer->onClick.Add(this, &UI_Shop::OnClickMoreOffer);
    for (size_t i = 0; i < resource->listCoutingPackShowInShop.size(); ++i) {
        // Maps a sale pack's id to its place in the resource list, which lets ResetLayout and
        // SpecialPack test an id without a search. Should two packs share an id, the later one
        // wins.
        dicIdSpecialPacks[resource->listCoutingPackShowInShop[i]->id] = i;
    }

    // Stops at the shorter of the two lists, so a tile without a pack is never initialised. The
    // sprite list must be as long as the packs in use, since at() throws past its end.
    for (size_t j = 0; j < listSmallElement.size() && j < resource->listPackSmall.size(); ++j) {
        const ShopBankDataPack& pack = *resource->listPackSmall[j];
        ShopElement& tile = *listSmallElement[j];
        // The index is captured by value, so each tile keeps its own position after the loop has
        // moved on.
        tile.Init(this, [this, j] { OnClickSmallPack(static_cast<int>(j)); });
        tile.SetData(resource->listSpriteSmallPacks.at(j), pack.packName, std::to_string(HeadlineAmount(pack)),
                     pack.labelText);
        // The doubled amount is written now but shows only when SetWeekendDecoration turns it on:
        // a pack of 50 holds "100" ready.
        tile.SetPriceSale(std::to_string(HeadlineAmount(pack) * 2));
    }
    for (size_t i = 0; i < listBigElement.size() && i < resource->listPackBig.size(); ++i) {
        const ShopBankDataPack& pack = *resource->listPackBig[i];
        ShopElementBig& tile = *listBigElement[i];
        tile.Init(this, [this, i] { OnClickBigPack(static_cast<int>(i)); });
        tile.SetData(resource->listSpriteBigPack.at(i), pack.packName, std::to_string(HeadlineAmount(pack)),
                     pack.labelText);
        tile.SetPriceSale(std::to_string(HeadlineAmount(pack) * 2));
        // Starts at 1 because reward 0 is already the headline amount; reward 1 fills slot 0.
        for (size_t k = 1; k < pack.listRewards.size(); ++k) {
            const RewardElement& reward = pack.listRewards[k];
            tile.ShowDataReward(static_cast<int>(k - 1), listRewardIcon->GetSpriteByType(reward.rewardType),
                                ExtraAmountText(reward), reward.rewardType);
        }
    }
    specialElement->Init(this, [this] { OnClickSpecialPack(); });
}

void UI_Shop::ShowLayer() {
    AbsUICanvas::ShowLayer();
    // The layout comes first, as it makes a provisional choice about the special tile that
    // UpdateSpecialButtonState then confirms or withdraws.
    ResetLayout();
    UpdateSpecialButtonState();
    RefreshPrices();
    // Decided at each opening, so that a shop first made on a Sunday promises nothing doubled on Monday.
    SetWeekendDecoration(IsHaveWeekendSale());
    if (const auto attribution = AdjustSdkManager::Instance()) attribution->TrackSimpleEvent("shop_shown");
}

// Folds the shop back to its first view, undoing an earlier ExpandOffers: the button returns, the
// extra column hides and only the leading tiles stay.
void UI_Shop::ResetLayout() {
    btnMoreOffer->Object().SetActive(true);
    objMoreSmall->SetActive(false);
    for (size_t j = 0; j < listSmallElement.size(); ++j) {
        listSmallElement[j]->SetActive(static_cast<int>(j) < amountSmallPackShowFirst);
    }
    // A running sale pack takes the place of the second bundle.
    const bool isSpecial = dicIdSpecialPacks.contains(PopUpSaleManager::getIDPackCoutingAvailabeAtShop());
    specialElement->SetActive(isSpecial);
    // With a sale pack running, 2 - 1 = 1 regular bundle shows beside it; without one, bundles 0
    // and 1 show.
    const int bigShown = isSpecial ? amountBigPackShowFirst - 1 : amountBigPackShowFirst;
    for (size_t i = 0; i < listBigElement.size(); ++i) {
        listBigElement[i]->SetActive(static_cast<int>(i) < bigShown);
    }
    if (scrollPacks) scrollPacks->SetNormalizedPosition(0, 0);
}

const ShopBankDataSpecialPack* UI_Shop::SpecialPack() const {
    if (!PopUpSaleManager::isHavingPackCountingAtShop()) return nullptr;
    const auto found = dicIdSpecialPacks.find(PopUpSaleManager::getIDPackCoutingAvailabeAtShop());
    // A sale that is running but not listed in the shop's resource gives null, the same as no
    // sale.
    return found == dicIdSpecialPacks.end() ? nullptr : resource->listCoutingPackShowInShop[found->second].Get();
}

void UI_Shop::UpdateSpecialButtonState() {
    // Cleared before the early returns, so that no pack from an earlier opening can be bought or
    // counted down when this one has none.
    shownSpecialId = -1;
    if (!PopUpSaleManager::isHavingPackCountingAtShop()) {
        specialElement->SetActive(false);
        return;
    }
    const ShopBankDataSpecialPack* pack = SpecialPack();
    // For a running pack the shop does not list, the tile stays as ResetLayout left it.
    if (!pack) return;
    specialElement->SetActive(true);
    // An earlier sale may have locked the button when it ended, so a new one has to unlock it.
    specialElement->SetInteractiveButton(true);
    specialElement->SetData(pack->picture, pack->packName,
                            std::to_string(pack->listRewards.empty() ? 0 : pack->listRewards[0].amount),
                            pack->labelText);
    // Weekend doubling belongs to the regular packs that ShopPacks pays, so the special tile never
    // shows it.
    specialElement->SetEnableSale(false);
    if (!pack->listRewards.empty()) {
        specialElement->SetValueIcon(listRewardIcon->GetSpriteByType(pack->listRewards[0].rewardType));
    }
    const InAppPurchaseController* inAppController = InAppPurchaseController::Find();
    // Without a store controller, or without a price from it, the text is empty.
    specialElement->SetPrice(inAppController ? inAppController->GetPrice(pack->ProductId()).value_or("")
                                             : std::string());
    // Relies on HideLayer having emptied the slots; otherwise each opening would add another set
    // of cells.
    for (size_t k = 1; k < pack->listRewards.size(); ++k) {
        const RewardElement& reward = pack->listRewards[k];
        specialElement->ShowDataReward(static_cast<int>(k - 1), listRewardIcon->GetSpriteByType(reward.rewardType),
                                       ExtraAmountText(reward), reward.rewardType);
    }
    specialElement->SetTextSaleOff(fmt::format("-{}%", pack->saleOffValue));
    estimateTime = PopUpSaleManager::GetDateTimeEstimate(pack->id);
    shownSpecialId = pack->id;
    // Writes the time left at once instead of a second later. It has to follow the two assignments
    // above, since an id of -1 makes it return early.
    UpdateEachSecond();
}

const ShopBankDataSpecialPack* UI_Shop::ShownSpecialPack() {
    if (shownSpecialId < 0) return nullptr;
    // Asked of the pack itself rather than of the running sales, since the lobby's tick may have ended it first.
    if (!PopUpSaleManager::IsThisPackDone(shownSpecialId) &&
        !PopUpSaleManager::CheckIfCountingPackDone(shownSpecialId)) {
        return PopUpSaleManager::GetDataById(shownSpecialId);
    }
    // Bought, its countdown stays where it stood.
    if (!PopUpSaleManager::IsThisPackBought(std::exchange(shownSpecialId, -1))) {
        specialElement->SetCountDown(fmt::format("{}s", 0));
    }
    specialElement->SetInteractiveButton(false);
    return nullptr;
}

void UI_Shop::UpdateEachSecond() {
    AbsUICanvas::UpdateEachSecond();
    // ShownSpecialPack is called for its effect too: this tick is what notices the end of the sale
    // and locks the tile.
    if (!specialElement->isActiving() || !ShownSpecialPack()) return;
    const auto left = static_cast<int>((estimateTime - TimeManager::GetNow()).TotalSeconds());
    const int minutes = left / 60;
    // With 45 seconds left, minutes is 0 and the text is "45s"; with 125, the formatter receives 2
    // minutes and 5 seconds.
    specialElement->SetCountDown(minutes <= 0 ? fmt::format("{}s", left % 60)
                                              : StringHelper::ConverMinuteToTimeShowAtCounter(minutes, left % 60));
}

void UI_Shop::HideLayer() {
    AbsUICanvas::HideLayer();
    // The regular bundles keep their cells, filled once in StartLayer; only the special tile is
    // filled at each opening.
    specialElement->DeleteOldReward();
}

void UI_Shop::OnClickSpecialPack() {
    // The pack on the tile, and only while its sale lasts: a tap in the second after its end buys nothing.
    const ShopBankDataSpecialPack* pack = ShownSpecialPack();
    InAppPurchaseController* inAppController = InAppPurchaseController::Find();
    if (!pack || !inAppController) return;
    // The sale pack's grant pays it and marks it bought; the answer shows what came and closes the offer here.
    inAppController->BuyProductID(
        pack->ProductId(),
        WhileAlive(this, [this, rewards = pack->listRewards](const std::string&) { OnSpecialPackBuyDone(rewards); }));
}

// Takes the rewards as copied at the tap, because ShopPacks::FindPack does not search the sale
// packs.
void UI_Shop::OnSpecialPackBuyDone(const std::vector<RewardElement>& rewards) {
    UICanvasController::Instance()->ShowLayer<UI_PurchaseDone>(UICanvasKey::PURCHASE_DONE)->SetData(rewards);
    specialElement->SetInteractiveButton(false);
}

void UI_Shop::OnSmallPackBuyDone(const std::string& productId) {
    ShopPacks::ShowPurchaseDone(productId);
}

void UI_Shop::OnBigPackBuyDone(const std::string& productId) {
    ShopPacks::ShowPurchaseDone(productId);
}

// Asked again at each opening, so prices that the store did not have earlier can still appear.
void UI_Shop::RefreshPrices() {
    const InAppPurchaseController* inAppController = InAppPurchaseController::Find();
    const auto price = [inAppController](const ShopBankDataPack& pack) {
        return inAppController ? inAppController->GetPrice(ProductDefine::IdOf(pack.indexInApp)).value_or("")
                               : std::string();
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
    Buy(*resource->listPackSmall.at(static_cast<size_t>(index)), &UI_Shop::OnSmallPackBuyDone);
}

void UI_Shop::OnClickBigPack(int index) {
    indexBigPack = index;
    Buy(*resource->listPackBig.at(static_cast<size_t>(index)), &UI_Shop::OnBigPackBuyDone);
}

// onDone is a plain function pointer and so carries no reference to this layer, which may be gone
// when the store answers.
void UI_Shop::Buy(const ShopBankDataPack& pack, void (*onDone)(const std::string&)) {
    // The store pays the pack through the grant of its product; the answer only shows what came, and finds the pack
    // by the product, as the shop may have closed meanwhile.
    if (InAppPurchaseController* inAppController = InAppPurchaseController::Find()) {
        inAppController->BuyProductID(ProductDefine::IdOf(pack.indexInApp), onDone);
    }
}

void UI_Shop::OnClickMoreOffer() {
    if (IsExpanded()) return;
    StartRoutine(ExpandOffers());
}

// The button itself is the record of the state: ExpandOffers hides it and ResetLayout brings it
// back, so there is no separate flag to keep in step.
bool UI_Shop::IsExpanded() const {
    return !btnMoreOffer->Object().IsActiveSelf();
}

// Shrinks the visible tiles, reveals the hidden ones while everything is at zero, then grows them
// all together. Touch and back stay blocked from the first line to the last.
Task UI_Shop::ExpandOffers() {
    objAntiTouch->SetActive(true);
    isAllowBack = false;
    // Read once, so the special tile grows back only if it was there to shrink.
    const bool isSpecial = specialElement->isActiving();
    if (isSpecial) specialElement->DoScaleDown(kScaleTime);
    for (const auto& tile : listSmallElement) {
        if (tile->isActiving()) tile->DoScaleDown(kScaleTime);
    }
    for (const auto& tile : listBigElement) {
        if (tile->isActiving()) tile->DoScaleDown(kScaleTime);
    }
    // Waits 0.3 + 0.1 = 0.4 seconds against a shrink of 0.3, so each tile has reached zero before
    // the layout changes.
    co_await RealSeconds(waitTimeExpandTween + 0.1f);

    objMoreSmall->SetActive(true);
    if (isSpecial) specialElement->DoScaleUp(kScaleTime);
    for (const auto& tile : listSmallElement) {
        tile->SetActive(true);
        tile->DoScaleUp(kScaleTime);
    }
    // Brings out every bundle, including the one whose place the sale pack had taken.
    for (const auto& tile : listBigElement) {
        tile->SetActive(true);
        tile->DoScaleUp(kScaleTime);
    }
    btnMoreOffer->Object().SetActive(false);
    // Lets the growth finish before input returns, so no tap lands on a tile still changing size.
    co_await RealSeconds(kScaleTime);

    isAllowBack = true;
    objAntiTouch->SetActive(false);
}

}  // namespace velmora
