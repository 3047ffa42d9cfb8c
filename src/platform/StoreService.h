#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace velmora {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product that the store is asked to sell.
struct ProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store lists it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// Currency sign and amount as the store formats them, such as "$4.99".
    std::string priceText;
    double price = 0;
    /// ISO 4217, such as "USD".
    std::string currency;
    bool availableToPurchase = false;
};

/// A paid purchase that the game has not finished yet.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

/// Why a purchase did not go through.
enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, PurchasingUnavailable, Unknown };

std::string_view ToString(PurchaseFailure failure);

/// An app store selling consumables. Every call is answered on a later frame, on the main thread.
///
/// `Initialize` is answered by `onInitialized` or `onInitializeFailed`. Once initialised, the store delivers through
/// `onPurchase` every paid purchase not yet finished, also those of earlier runs, and keeps delivering them at each
/// start until the game calls `FinishPurchase`: a purchase is finished only once its contents are safely granted.
/// `Purchase` is answered by `onPurchase` or `onPurchaseFailed`, or, when the payment waits for approval, by nothing
/// until a later start. `FinishPurchase` is answered by `onPurchaseFinished` once the store has forgotten the purchase,
/// and by nothing when it could not: the purchase then comes again at the next start.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Asking again once initialised changes nothing; after a failure it tries again.
    virtual void Initialize(const std::vector<ProductRequest>& products) = 0;
    virtual bool IsInitialized() const = 0;

    /// Only products that were asked for and that the store knows; none before initialisation.
    virtual std::optional<StoreProduct> GetProduct(std::string_view productId) const = 0;
    virtual std::vector<StoreProduct> GetProducts() const = 0;

    virtual void Purchase(std::string_view productId) = 0;
    /// A purchase asked for has not been answered yet: the store would refuse another.
    virtual bool IsPurchasing() const = 0;
    /// Paid purchases that have not been finished, oldest first.
    virtual std::vector<StorePurchase> PendingPurchases() const = 0;
    /// The store forgets the purchase, so that it is not delivered again; also answered for one it does not hold.
    virtual void FinishPurchase(std::string_view transactionId) = 0;

    Event<> onInitialized;
    Event<const std::string&> onInitializeFailed;
    Event<const StorePurchase&> onPurchase;
    Event<const std::string&, PurchaseFailure> onPurchaseFailed;
    /// The transaction of a purchase that the store no longer holds.
    Event<const std::string&> onPurchaseFinished;
};

}  // namespace velmora
