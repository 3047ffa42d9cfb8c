#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

/// The store's products, in the order of their identifiers.
BOOST_DEFINE_ENUM_CLASS(indexInappProduct, GEM_1, GEM_2, GEM_3, GEM_4, GEM_5, GEM_6, BELLHOP_SET, PORTER_SET,
                        CONCIERGE_SET, MANAGER_SET, GRAND_HOTELIER_SET, NEW_COMER_SET, SMALL_WINNER_SET_1,
                        SMALL_WINNER_SET_2, SMALL_WINNER_SET_3, SMALL_WINNER_SET_4, GREATE_DEAL_1, GREATE_DEAL_2,
                        GREATE_DEAL_3, HEALPING_HAND_SALE, PRICE_102, PRICE_38, PRICE_160, PRICE_65, PRICE_128,
                        PRICE_72)

/// The store identifier of a product.
std::string_view ProductId(indexInappProduct slot);

/// How the shop reaches the store: `AppState<ShopStore>()`, bound by the app. Unbound, it has no prices and sells
/// nothing.
class ShopStore {
public:
    /// The product's price as the store writes it, or empty.
    static std::string Price(indexInappProduct slot);
    /// Asks the store for the product. The store pays a purchase through `ShopPacks::GrantProduct`.
    static void Buy(indexInappProduct slot);

    std::function<std::string(std::string_view)> price;
    std::function<void(std::string_view)> buy;
};

}  // namespace velmora
