#include "screens/sales/ShopBankDataSpecialPack.h"

#include "engine/assets/ContentNode.h"

namespace velmora {

void ShopBankDataSpecialPack::Check(const ContentNode& at) const {
    constexpr int kProducts = static_cast<int>(StringHelper::listInappIdProduct.size());
    if (indexInApp < 0 || indexInApp >= kProducts) at.Fail("indexInApp names no product");
    if (indexOriginalPrice < 0 || indexOriginalPrice >= kProducts) at.Fail("indexOriginalPrice names no product");
    if (listRewards.empty()) at.Fail("expected at least one reward");
    if (popUpType == SpecialPopUpType::COUNT_DOWN && minutesAvailable <= 0) at.Fail("a count-down needs minutes");
}

}  // namespace velmora
