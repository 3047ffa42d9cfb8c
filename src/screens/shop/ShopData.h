#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/ProductDefine.h"
#include "data/wallet/RewardElement.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "screens/sales/ShopBankDataSpecialPack.h"

namespace velmora {

/// One pack of the shop, sold as the store product `indexInApp`. The first reward is its headline amount, the others
/// its extras. `packName` and `labelText` are language keys; an empty label shows no ribbon.
struct ShopBankDataPack {
    std::string packName;
    std::string labelText;
    indexInappProduct indexInApp{};
    std::vector<RewardElement> listRewards;
};
BOOST_DESCRIBE_STRUCT(ShopBankDataPack, (), (packName, labelText, indexInApp, listRewards))

/// What the shop sells and how its tiles look. `listCoutingPackShowInShop` are the count-down sale packs that may
/// take the special tile while they run.
struct ShopResource {
    std::vector<Asset<ShopBankDataPack>> listPackSmall;
    std::vector<Asset<ShopBankDataPack>> listPackBig;
    std::vector<Asset<ShopBankDataSpecialPack>> listCoutingPackShowInShop;
    std::vector<Sprite> listSpriteSmallPacks;
    std::vector<Sprite> listSpriteBigPack;
};
BOOST_DESCRIBE_STRUCT(ShopResource, (),
                      (listPackSmall, listPackBig, listCoutingPackShowInShop, listSpriteSmallPacks, listSpriteBigPack))

/// The shop's packs by store product, for a purchase delivered whether or not the shop is open.
class ShopPacks {
public:
    static constexpr const char* kResource = "data/shop/shop";

    /// Saturday or Sunday on the device's clock: diamonds of the shop's packs are doubled.
    static bool IsHaveWeekendSale();
    /// The shop's pack sold as that product, or none.
    static std::optional<ShopBankDataPack> FindPack(std::string_view productId);
    /// Pays the pack of that product into the wallet, its diamonds doubled on a weekend; false for a product that
    /// is no pack of the shop. Opens nothing: it runs inside the store's save of the purchase.
    static bool GrantProduct(std::string_view productId);
    /// Makes the store pay every pack of the shop by its product, at whatever start the purchase arrives.
    static void SetGrants();
    /// Lists what the pack of that product holds, at its listed amounts.
    static void ShowPurchaseDone(std::string_view productId);
};

}  // namespace velmora
