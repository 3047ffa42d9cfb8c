/*
 * Connects the packs to `StoreService`: it initializes the store, starts purchases, grants what
 * was bought and reports it. The store answers through the handlers attached in `OnCreate`, so
 * that comes before `InitializePurchasing`. A purchase runs from `BuyProductID` to
 * `ProcessPurchase`, which saves the grant with a mark and then asks the store to finish it;
 * `OnPurchaseFinished` removes the mark. The mark is what keeps a purchase delivered twice from
 * being granted twice.
 */
#include "services/store/InAppPurchaseController.h"

#include "data/DataConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/SaveStore.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/store/ProductGrants.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

StoreService& Store() {
    return AppService<StoreService>();
}

}  // namespace

InAppPurchaseController* InAppPurchaseController::Find() {
    return Scenes::FindFirst<InAppPurchaseController>();
}

std::string InAppPurchaseController::GrantedKey(std::string_view transactionId) {
    // Built from the transaction and not the product, so buying one pack twice leaves two separate
    // marks.
    return fmt::format("{}{}", kGrantedPrefix, transactionId);
}

void InAppPurchaseController::OnCreate() {
    StoreService& store = Store();
    store.onInitialized.Add(this, &InAppPurchaseController::OnInitialized);
    store.onInitializeFailed.Add(this, &InAppPurchaseController::OnInitializeFailed);
    store.onPurchase.Add(this, &InAppPurchaseController::ProcessPurchase);
    store.onPurchaseFailed.Add(this, &InAppPurchaseController::OnPurchaseFailed);
    store.onPurchaseFinished.Add(this, &InAppPurchaseController::OnPurchaseFinished);
}

void InAppPurchaseController::InitializePurchasing(std::span<const ProductIAP> listProduct,
                                                   std::function<void()> initCallback,
                                                   ProductCallback restoreCallBack_) {
    // Replaced on every call, also when the store is already initialized and the rest is skipped.
    restoreCallBack = std::move(restoreCallBack_);
    if (IsInitialized()) {
        if (initCallback) initCallback();
        return;
    }
    // Stored before `Initialize`, so it is in place for `OnInitialized` even if the answer comes
    // during that call.
    initializedCallback = std::move(initCallback);
    std::vector<ProductRequest> requests;
    for (const ProductIAP& product : listProduct) requests.push_back({product.productId, product.productType});
    Store().Initialize(requests);
}

bool InAppPurchaseController::IsInitialized() const {
    return m_StoreController && m_StoreExtensionProvider;
}

void InAppPurchaseController::OnInitialized() {
    // Both pointers name the same service and are set together, which is what `IsInitialized`
    // tests. Until then, purchases and product lookups are refused.
    m_StoreController = m_StoreExtensionProvider = &Store();
    ForgetFinishedPurchases();
    if (initializedCallback) initializedCallback();
    Log::Debug("On Initialized Success");
}

void InAppPurchaseController::OnInitializeFailed(const std::string& reason) {
    Log::Debug("OnInitializeFailed {}", reason);
}

void InAppPurchaseController::BuyProductID(std::string_view productId, ProductCallback callback) {
    if (!IsInitialized()) {
        Log::Debug("BuyProductID FAIL. Not initialized or Callback is null.");
        return;
    }
    // One purchase at a time: a second tap on a pack being bought asks for nothing, and has no failure to tell.
    if (m_StoreController->IsPurchasing()) {
        Log::Debug("BuyProductID: '{}' waits, the store is still answering another purchase", productId);
        return;
    }
    const std::optional<StoreProduct> product = GetProduct(productId);
    if (product && product->availableToPurchase) {
        // In place before `Purchase`, so an answer that comes during the call finds it. An empty
        // callback gives way to the default one.
        buyProductCallback = callback ? std::move(callback) : buyProductCallbackDefault;
        m_StoreController->Purchase(productId);
        Log::Debug("Purchasing product asychronously: '{}'", productId);
    } else {
        Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_item_unavailable"), true);
    }
    // Reported for an unavailable pack too, but not after the two early returns. The name contains
    // "click_", so it also becomes the `last_feature` property.
    AnalyticHelper::LogEvent(fmt::format("click_iap_{}", productId));
}

std::optional<StoreProduct> InAppPurchaseController::GetProduct(std::string_view productId) const {
    if (!IsInitialized()) return std::nullopt;
    return m_StoreController->GetProduct(productId);
}

std::optional<std::string> InAppPurchaseController::GetPrice(std::string_view productId) const {
    const std::optional<StoreProduct> product = GetProduct(productId);
    if (!product) return std::nullopt;
    return product->priceText;
}

std::optional<std::vector<StoreProduct>> InAppPurchaseController::GetAllProducts() const {
    if (!IsInitialized()) {
        Log::Debug("IAP is not Init, return null");
        return std::nullopt;
    }
    return m_StoreController->GetProducts();
}

void InAppPurchaseController::RestorePurchases(const std::function<void(bool)>&) {
    if (!IsInitialized()) {
        Log::Debug("RestorePurchases FAIL. Not initialized.");
    } else if (isRestoringPurchases) {
        Log::Debug("Restoring Purchases");
    } else {
        Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = Desktop");
    }
}

void InAppPurchaseController::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.productId;
    const std::string granted = GrantedKey(purchase.transactionId);
    // A marked purchase was granted before and skips the whole block: no second grant, revenue
    // report or callback, just another request to finish it. This happens, for one, when the game
    // stopped after the save but before the store forgot the purchase.
    if (!PlayerPrefs::HasKey(granted)) {
        const ProductGrants::Grant* grant = ProductGrants::Find(id);
        if (!grant) {
            // Kept by the store, to be delivered again once something sells it.
            Log::Warning("No pack sells {}: its purchase {} waits", id, purchase.transactionId);
            return;
        }
        // Grant and mark belong in one transaction. Saved apart, a stop between them could leave a
        // grant without its mark, to be given again, or a mark without its grant, which would then
        // be lost.
        const bool saved = AppService<SaveStore>().Transact([&] {
            (*grant)(id);
            PlayerPrefs::SetInt(granted, 1);
        });
        // Not on disk yet: it goes with the next write, and the store delivers the purchase again until then.
        if (!saved) return;

        // Inside the block for unmarked purchases, so a repeated delivery of a marked one does not
        // count the revenue twice.
        ReportRevenue(purchase);
        const DateTime today = TimeManager::GetNow().Date();
        // `MissionNumber` counts levels passed, so one is added for the level ahead: 12 passed in
        // location 1 of region 0 give 1012 and report 1013.
        AnalyticHelper::LogEvent("inappEvent", "pack", id, "level", AnalyticHelper::MissionNumber() + 1, "dayRange",
                                 today.DayOfYear() - PlayerPrefs::GetInt(DataConfig::KEY_DAY_OF_YEAR_START_PLAY, 0));

        // A purchase delivered while no buy callback is set, such as one left from an earlier run,
        // goes to the restore callback.
        if (!buyProductCallback) buyProductCallback = restoreCallBack;
        if (buyProductCallback) buyProductCallback(id);
        AnalyticHelper::LogEvent(fmt::format("click_iap_{}_pass", id));
    }
    // The mark stays until the store answers that it has forgotten the purchase: one that it keeps comes again.
    Store().FinishPurchase(purchase.transactionId);
}

void InAppPurchaseController::OnPurchaseFinished(const std::string& transactionId) {
    PlayerPrefs::DeleteKey(GrantedKey(transactionId));
}

// Cleans up marks whose `OnPurchaseFinished` never came, for example because the game closed
// first. With marks for T1 and T2 and only T2 still pending, T1 goes and T2 stays, since T2 may be
// delivered again.
void InAppPurchaseController::ForgetFinishedPurchases() {
    const std::vector<StorePurchase> held = Store().PendingPurchases();
    AppService<SaveStore>().Transact([&] {
        for (const std::string& key : PlayerPrefs::KeysStartingWith(kGrantedPrefix)) {
            const std::string_view transactionId = std::string_view(key).substr(kGrantedPrefix.size());
            if (std::ranges::none_of(held, [&](const auto& p) { return p.transactionId == transactionId; })) {
                PlayerPrefs::DeleteKey(key);
            }
        }
    });
}

void InAppPurchaseController::ReportRevenue(const StorePurchase& purchase) {
    const Ref<AdjustSdkManager> adjust = AdjustSdkManager::Instance();
    if (!adjust) return;
    const std::optional<StoreProduct> product = Store().GetProduct(purchase.productId);
    // A product the store does not know is still reported, with price 0 and no currency. The
    // fields have to be filled before `LogPurchase`, which reads them and takes no arguments.
    adjust->price = product ? product->price : 0;
    adjust->currency = product ? product->currency : "";
    adjust->transactionId = purchase.transactionId;
    adjust->productID = purchase.productId;
    adjust->LogPurchase();
}

void InAppPurchaseController::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    Log::Debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, ToString(reason));
    // The popup is all that follows a failure here; `buyProductCallback` is not called.
    UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_purchase_fail"), true);
}

}  // namespace velmora
