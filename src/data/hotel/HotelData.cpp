/*
 * Checks the links between a hotel's lists and reports a mismatch through `Fail` on the node
 * handed to `Check`. Ids come first, then the links from sub-items to main items, and last each
 * level's expected tiers and spawn windows. The level helpers lean on the earlier passes, so the
 * order matters.
 */
#include "data/hotel/HotelData.h"

#include "data/ExpectIds.h"

namespace velmora {
namespace {

void CheckExpectedTier(const ContentNode& at, const HotelData& hotel, int level, const LevelOrderDataExpected& row) {
    const ItemData* item = FindById(hotel.items, row.idItem);
    if (!item) at.Fail(fmt::format("level {} names the unknown item {}", level, row.idItem));
    // A sub-item is judged by the tiers of its main item. The result needs no null test, because
    // `Check` has looked up every main item before it comes to the levels.
    if (item->IsSubItem()) item = FindById(hotel.items, item->mainItemId);
    // An item without tiers of its own counts as being at tier 0.
    if (row.levelExpect != 0 && (row.levelExpect < 0 || row.levelExpect >= std::ssize(item->upgradeInfo))) {
        // With three tiers, 0 to 2 pass, while 3 and -1 end up here.
        at.Fail(fmt::format("level {} expects tier {}, which item {} lacks", level, row.levelExpect, item->id));
    }
}

void CheckSpawnWindows(const ContentNode& at, const HotelData& hotel, const LevelData& level) {
    const LevelDesignData* design = FindBy(hotel.timeLines, &LevelDesignData::level, level.id);
    if (!design) at.Fail(fmt::format("level {} has no time line", level.id));
    if (std::ssize(design->spawnInfos) != level.customerCount) {
        at.Fail(fmt::format("level {} has {} guests but {} spawn windows", level.id, level.customerCount,
                            design->spawnInfos.size()));
    }
}

}  // namespace

void HotelData::Check(const ContentNode& at) const {
    ExpectUniqueIds(at, "item", items);
    ExpectUniqueIds(at, "order", orders);
    ExpectIdsInOrder(at, "level", levels);
    for (const ItemData& item : items) {
        if (item.IsSubItem() && !FindById(items, item.mainItemId)) {
            at.Fail(fmt::format("item {} names the unknown main item {}", item.id, item.mainItemId));
        }
    }
    for (const LevelData& level : levels) {
        for (const auto& row : level.listLevelItem) CheckExpectedTier(at, *this, level.id, row);
        for (const auto& row : level.listLevelMachine) CheckExpectedTier(at, *this, level.id, row);
        CheckSpawnWindows(at, *this, level);
    }
}

}  // namespace velmora
