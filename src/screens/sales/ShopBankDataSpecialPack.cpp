/*
 * Fails content in which a pack has no rewards, or a count-down pack has zero or negative minutes.
 */
#include "screens/sales/ShopBankDataSpecialPack.h"

#include "engine/assets/ContentNode.h"

namespace velmora {

void ShopBankDataSpecialPack::Check(const ContentNode& at) const {
    if (listRewards.empty()) at.Fail("expected at least one reward");
    if (popUpType == SpecialPopUpType::COUNT_DOWN && minutesAvailable <= 0) at.Fail("a count-down needs minutes");
}

}  // namespace velmora
