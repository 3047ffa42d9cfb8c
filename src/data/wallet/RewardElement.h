#pragma once

#include "shell/events/RewardType.h"

namespace velmora {

/// One entry of a gift, a pack or a prize.
struct RewardElement {
    RewardType rewardType{};
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardElement, (), (rewardType, amount))

}  // namespace velmora
