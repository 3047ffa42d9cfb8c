/*
 * Leads from a slot to the product sold in it: the slot's numeric value indexes `arr`, whose entry
 * holds the store identifier and the type. The named references are a second way to the same
 * entries, so `IdOf(indexInappProduct::GEM_2)` and `GEM_2.productId` are one string, that of
 * `arr[1]`.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>

#include "platform/StoreService.h"
#include "shell/utilities/StringHelper.h"

namespace velmora {

/// The store's products by slot, also the index into `StringHelper::listInappIdProduct`. Pack assets name their
/// product by slot.
BOOST_DEFINE_ENUM_CLASS(indexInappProduct, GEM_1, GEM_2, GEM_3, GEM_4, GEM_5, GEM_6, BELLHOP_SET, PORTER_SET,
                        CONCIERGE_SET, MANAGER_SET, GRAND_HOTELIER_SET, NEW_COMER_SET, SMALL_WINNER_SET_1,
                        SMALL_WINNER_SET_2, SMALL_WINNER_SET_3, SMALL_WINNER_SET_4, GREATE_DEAL_1, GREATE_DEAL_2,
                        GREATE_DEAL_3, HEALPING_HAND_SALE, PRICE_102, PRICE_38, PRICE_160, PRICE_65, PRICE_128,
                        PRICE_72)

struct ProductIAP {
    ProductIAP(std::string id, ProductType type) : productId(std::move(id)), productType(type) {}

    std::string productId;
    ProductType productType;
};

/// Every product that the game sells, each a consumable.
class ProductDefine {
public:
    // Comes from the identifier list, not from the enum. A new slot therefore needs its enumerator
    // and its identifier at the same position.
    static constexpr int kCount = static_cast<int>(StringHelper::listInappIdProduct.size());

    /// The store identifier of a slot.
    static const std::string& IdOf(indexInappProduct slot) { return arr[static_cast<size_t>(slot)].productId; }

    static const std::array<ProductIAP, kCount>& GetListProducts() { return arr; }

    // Filled at run time, because the entries hold strings. Initializers of globals in other
    // source files can't count on it being ready.
    static const std::array<ProductIAP, kCount> arr;
    static const ProductIAP &GEM_1, &GEM_2, &GEM_3, &GEM_4, &GEM_5, &GEM_6;
    static const ProductIAP &BELLHOP_SET, &PORTER_SET, &CONCIERGE_SET, &MANAGER_SET, &GRAND_HOTELIER_SET,
        &NEW_COMER_SET;
    static const ProductIAP &SMALL_WINNER_SET_1, &SMALL_WINNER_SET_2, &SMALL_WINNER_SET_3, &SMALL_WINNER_SET_4;
    static const ProductIAP &GREATE_DEAL_1, &GREATE_DEAL_2, &GREATE_DEAL_3, &HEALPING_HAND_SALE;
    static const ProductIAP &PRICE_102, &PRICE_38, &PRICE_160, &PRICE_65, &PRICE_128, &PRICE_72;
};

}  // namespace velmora
