#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "data/store/ProductDefine.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The game's way into the store; placed once among the objects that outlive scenes, found by type.
///
/// Every paid purchase is granted by its product through `ProductGrants`, exactly once, in one save transaction with a
/// mark of its transaction, and only then finished, so that a purchase interrupted by a kill is delivered again and
/// granted, or finished, at the next start. The mark goes only once the store no longer holds the purchase: when it
/// answers the finish, or at a later start that finds the purchase no longer listed. The callbacks given with a
/// request, or the restore callback for a delivery without one, learn the product afterwards: they show what was
/// bought, and grant nothing. While the store has not answered a request, a further one is dropped unasked.
class InAppPurchaseController : public Component {
public:
    using ProductCallback = std::function<void(const std::string& productId)>;

    /// The one placed among the lasting objects; none while the game starts or ends.
    static InAppPurchaseController* Find();

    /// The preference that marks a purchase granted until the store has forgotten it.
    static std::string GrantedKey(std::string_view transactionId);
    static constexpr std::string_view kGrantedPrefix = "KEY_IAP_GRANTED_";

    void InitializePurchasing(std::span<const ProductIAP> listProduct, std::function<void()> initCallback,
                              ProductCallback restoreCallBack);
    bool IsInitialized() const;
    void BuyProductID(std::string_view productId, ProductCallback callback);
    std::optional<StoreProduct> GetProduct(std::string_view productId) const;
    /// The price as the store writes it, such as "$4.99".
    std::optional<std::string> GetPrice(std::string_view productId) const;
    std::optional<std::vector<StoreProduct>> GetAllProducts() const;
    /// Only the stores of some platforms restore; the desktop's delivers unfinished purchases at each start anyway.
    void RestorePurchases(const std::function<void(bool)>& callback);

    ProductCallback buyProductCallback;
    ProductCallback restoreCallBack;
    ProductCallback buyProductCallbackDefault;
    std::function<void()> initializedCallback;
    bool isRestoringPurchases = false;

private:
    void OnCreate() override;

    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason);
    void OnPurchaseFinished(const std::string& transactionId);
    /// Takes away the marks of purchases that the store has forgotten without answering, as when the game ended first.
    void ForgetFinishedPurchases();
    void ReportRevenue(const StorePurchase& purchase);

    StoreService* m_StoreController = nullptr;
    StoreService* m_StoreExtensionProvider = nullptr;

    BOOST_DESCRIBE_CLASS(InAppPurchaseController, (Component), (), (), ())
};

}  // namespace velmora
