/*
 * Makes sure that tiers run 0, 1, 2 without gaps, so that a tier is also its index.
 */
#include "data/hotel/ItemData.h"

#include "engine/assets/ContentNode.h"

namespace velmora {

void ItemData::Check(const ContentNode& at) const {
    for (int tier = 0; const UpgradeData& upgrade : upgradeInfo) {
        if (upgrade.tier != tier) at.Fail(fmt::format("expected tier {}, found {}", tier, upgrade.tier));
        ++tier;
    }
}

}  // namespace velmora
