#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// How the sale packs reach the store, which the application binds: `AppState<SaleStore>()`. Unbound, the store is
/// not ready and nothing is sold.
class SaleStore {
public:
    using Delivered = std::function<void(const std::string& productId)>;

    static bool IsInitialized();
    /// Starts the store when it is not ready yet; `restore` receives purchases that arrive with no request waiting.
    static void Initialize(Delivered restore);
    /// The store's own price text.
    static std::optional<std::string> GetPrice(std::string_view productId);
    /// `done` is called once the purchase has been paid for.
    static void Buy(std::string_view productId, Delivered done);

    std::function<bool()> isInitialized;
    std::function<void(Delivered)> initialize;
    std::function<std::optional<std::string>(std::string_view)> getPrice;
    std::function<void(std::string_view, Delivered)> buy;
};

}  // namespace velmora
