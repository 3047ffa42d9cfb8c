#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace velmora {

class ContentNode;

/// One tier of an item. Times are in seconds, but for `upgradeTime`.
struct UpgradeData {
    int tier = 0;
    /// A guest's patience at this spot or for this product.
    float baseWaitTime = 0;
    float bonusWaitTime = 0;
    /// What a guest pays for this room, on getting its key and on leaving it.
    int checkInCost = 0;
    int checkOutCost = 0;
    /// For one product or job.
    float completeTime = 0;
    /// What upgrading to this tier costs, and the minutes that it takes.
    int upgradeCoinValue = 0;
    int upgradeGemValue = 0;
    int upgradeTime = 0;
    /// Finished products that the machine's container holds.
    int slot = 0;
    /// What the product is worth inside an order.
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeData, (),
                      (tier, baseWaitTime, bonusWaitTime, checkInCost, checkOutCost, completeTime, upgradeCoinValue,
                       upgradeGemValue, upgradeTime, slot, price))

/// A room, desk, machine, product or piece of furniture.
struct ItemData {
    static constexpr int kNoMainItem = 0;
    static constexpr int kIsMainItem = -1;

    int id = 0;
    std::string name;
    /// It is available once this many levels are passed.
    int levelUnlock = 0;
    /// Left out of the catalogue and of the tier lookups.
    bool isHideAtShop = false;
    /// One of the two constants, or the item whose tier applies to this one.
    int mainItemId = kNoMainItem;
    /// Indexed by tier.
    std::vector<UpgradeData> upgradeInfo;

    bool IsSubItem() const { return mainItemId != kNoMainItem && mainItemId != kIsMainItem; }
    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (id, name, levelUnlock, isHideAtShop, mainItemId, upgradeInfo))

}  // namespace velmora
