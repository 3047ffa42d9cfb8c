#pragma once

#include <filesystem>
#include <map>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "platform/StoreService.h"

namespace velmora {

/// What the desktop's store does when a purchase is asked for.
enum class StoreScript {
    Sheet,    ///< A confirmation sheet in the window asks the player to buy or cancel.
    Buy,      ///< Unseen, it is paid and delivered.
    Cancel,   ///< Unseen, the player cancels.
    Fail,     ///< Unseen, the payment is declined.
    Defer,    ///< Unseen, it is paid, but delivered only at the next start.
    Offline,  ///< The store cannot be reached: initialisation and purchases fail.
};

/// A store that sells the game's products for no money. It behaves as a real one: it answers a frame or more later,
/// knows only its own catalogue, and keeps each paid purchase in the user folder until the game finishes it,
/// delivering it again after each initialisation, in later runs too.
class DesktopStore : public StoreService, public Tracked {
public:
    static constexpr const char* kFileName = "store_purchases.json";
    static constexpr float kAnswerSeconds = 0.25f;

    struct Listing {
        int cents = 0;
    };
    /// Every product it sells, with its price in US dollars.
    static const std::map<std::string, Listing, std::less<>>& Catalogue();

    explicit DesktopStore(const std::filesystem::path& userFolder);

    StoreScript script = StoreScript::Sheet;
    /// Purchases asked for since this was made, for tools that check how often one tap asks.
    int purchasesAsked = 0;

    void Initialize(const std::vector<ProductRequest>& products) override;
    bool IsInitialized() const override { return initialized; }
    std::optional<StoreProduct> GetProduct(std::string_view productId) const override;
    std::vector<StoreProduct> GetProducts() const override;
    void Purchase(std::string_view productId) override;
    bool IsPurchasing() const override { return purchasing; }
    std::vector<StorePurchase> PendingPurchases() const override { return pending; }
    void FinishPurchase(std::string_view transactionId) override;

private:
    Task Ask(StoreProduct product);
    /// Keeps a paid purchase on disk; false, with an error logged, when it could not be kept.
    bool Pay(const std::string& productId, StorePurchase& purchase);
    void Read();
    bool Write() const;

    const std::filesystem::path path;
    std::vector<StoreProduct> products;
    std::vector<StorePurchase> pending;
    int lastNumber = 0;
    bool initialized = false;
    bool initializing = false;
    bool purchasing = false;
};

}  // namespace velmora
