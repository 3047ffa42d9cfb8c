/*
 * Builds the product table from `StringHelper::listInappIdProduct`, one consumable for each
 * identifier in list order, then binds the named members to its entries.
 */
#include "data/store/ProductDefine.h"

#include <utility>

namespace velmora {
namespace {

template <size_t... slot>
std::array<ProductIAP, ProductDefine::kCount> MakeAll(std::index_sequence<slot...>) {
    // Expands to one constructor call per slot. `ProductIAP` has no default constructor, so the
    // array can't be made empty and filled in a loop.
    return {ProductIAP(std::string(StringHelper::listInappIdProduct[slot]), ProductType::Consumable)...};
}

}  // namespace

const std::array<ProductIAP, ProductDefine::kCount> ProductDefine::arr =
    MakeAll(std::make_index_sequence<ProductDefine::kCount>());

// Member and enumerator share one name, so the two can't drift apart: `BELLHOP_SET` is slot 6 and
// refers to `arr[6]` itself, not to a copy.
#define VELMORA_SLOT(name) const ProductIAP& ProductDefine::name = arr[static_cast<size_t>(indexInappProduct::name)]
VELMORA_SLOT(GEM_1);
VELMORA_SLOT(GEM_2);
VELMORA_SLOT(GEM_3);
VELMORA_SLOT(GEM_4);
VELMORA_SLOT(GEM_5);
VELMORA_SLOT(GEM_6);
VELMORA_SLOT(BELLHOP_SET);
VELMORA_SLOT(PORTER_SET);
VELMORA_SLOT(CONCIERGE_SET);
VELMORA_SLOT(MANAGER_SET);
VELMORA_SLOT(GRAND_HOTELIER_SET);
VELMORA_SLOT(NEW_COMER_SET);
VELMORA_SLOT(SMALL_WINNER_SET_1);
VELMORA_SLOT(SMALL_WINNER_SET_2);
VELMORA_SLOT(SMALL_WINNER_SET_3);
VELMORA_SLOT(SMALL_WINNER_SET_4);
VELMORA_SLOT(GREATE_DEAL_1);
VELMORA_SLOT(GREATE_DEAL_2);
VELMORA_SLOT(GREATE_DEAL_3);
VELMORA_SLOT(HEALPING_HAND_SALE);
VELMORA_SLOT(PRICE_102);
VELMORA_SLOT(PRICE_38);
VELMORA_SLOT(PRICE_160);
VELMORA_SLOT(PRICE_65);
VELMORA_SLOT(PRICE_128);
VELMORA_SLOT(PRICE_72);
#undef VELMORA_SLOT

}  // namespace velmora
