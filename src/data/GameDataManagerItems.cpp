/*
 * Finds items, upgrade tiers and machines in the hotel's content. Catalogue lookups go through
 * `GetItemData`, which passes over hidden items, while the sub-item and unlock checks search the
 * full list. Timing an order chains the lookups: from the order to its products, to the machine of
 * each, to the tier that the level expects of it.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"

namespace velmora {

std::vector<const ItemData*> GameDataManager::GetListItem() const {
    std::vector<const ItemData*> shown;
    for (const ItemData& item : hotelInfo->data.items) {
        // The loop must go by reference, since the pointers have to lead into the hotel's own
        // list.
        if (!item.isHideAtShop) shown.push_back(&item);
    }
    return shown;
}

std::vector<int> GameDataManager::GetAllItemId() const {
    std::vector<int> ids;
    for (const ItemData* item : GetListItem()) ids.push_back(item->id);
    return ids;
}

const ItemData* GameDataManager::GetItemData(int id) const {
    const ItemData* item = FindById(hotelInfo->data.items, id);
    // A hidden item answers like an unknown one, so `GetUpgradeData` throws for both.
    return item && !item->isHideAtShop ? item : nullptr;
}

const UpgradeData& GameDataManager::GetUpgradeData(int id, int tier) const {
    const ItemData* item = GetItemData(id);
    if (!item) throw std::out_of_range(fmt::format("the catalogue has no item {}", id));
    // Tiers count from 0: an item with 3 entries has tiers 0 to 2, and 3 throws.
    if (tier < 0 || tier >= std::ssize(item->upgradeInfo)) {
        throw std::out_of_range(fmt::format("item {} has no tier {}", id, tier));
    }
    return item->upgradeInfo[tier];
}

const UpgradeData& GameDataManager::GetUpgradeData(int id) const {
    // `GetItemTier` runs first and makes a record at tier 0 when the item has none, so this lookup
    // can change the save in memory.
    return GetUpgradeData(id, UserDataManager::GetItemTier(id));
}

bool GameDataManager::IsMaxUpgradeAllItem() const {
    return std::ranges::all_of(hotelInfo->data.items, [](const ItemData& item) {
        // With 3 entries, tier 2 is the last, as 2 + 1 == 3. The test is for equality, so it
        // relies on `FitTiers` having lowered any tier beyond the last. Hidden items don't hold
        // the answer back.
        return item.isHideAtShop || UserDataManager::GetItemTier(item.id) + 1 == std::ssize(item.upgradeInfo);
    });
}

bool GameDataManager::isSubItem(int id) const {
    const ItemData* item = FindById(hotelInfo->data.items, id);
    return item && item->IsSubItem();
}

int GameDataManager::GetMainIdOfSubItem(int id) const {
    const ItemData* item = FindById(hotelInfo->data.items, id);
    return item ? item->mainItemId : ItemData::kNoMainItem;
}

bool GameDataManager::IsItemUnlock(int id) const {
    const ItemData* item = FindById(hotelInfo->data.items, id);
    // Compares with levels passed, not with the level played next: an item of level 3 opens once
    // level 3 is passed.
    return item && item->levelUnlock <= UserDataManager::GetCurrentLevel();
}

int GameDataManager::GetIdMachine(int idItem) const {
    const DataMappingOrderToMachine* row = FindById(GetListItemMappingToTheirMachine(), idItem);
    return row ? row->idMachine : kNoMachine;
}

int GameDataManager::GetIdMainMachineOfOrder(int idOrder) const {
    const std::vector<int>& products = GetListProductWithOrderId(idOrder);
    for (const int product : products) {
        // For products 7 and 8 with 7 hidden, the machine of 8 is the answer; with both hidden,
        // that of 7.
        if (GetItemData(product)) return GetIdMachine(product);
    }
    return products.empty() ? kNoMachine : GetIdMachine(products.front());
}

float GameDataManager::GetProductTime(int idOrder) const {
    float seconds = 0;
    for (const int product : GetListProductWithOrderId(idOrder)) {
        const int machine = GetIdMachine(product);
        // Times add up over the products, and one without a machine adds nothing.
        if (machine != kNoMachine) seconds += ExpectedMachine(machine).completeTime;
    }
    return seconds;
}

const UpgradeData& GameDataManager::ExpectedMachine(int id) const {
    const auto* row = FindBy(RequireLevel().listLevelMachine, &LevelOrderDataExpected::idItem, id);
    // A machine's id is also its item id in the catalogue. One that the level does not list counts
    // at tier 0.
    return GetUpgradeData(id, row ? row->levelExpect : 0);
}

}  // namespace velmora
