#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "shell/events/RewardType.h"

namespace velmora {

/// One offer of the exchange: so many of a booster or aid for so many diamonds. The two texts are language keys.
struct ExchangeData {
    RewardType rewardType{};
    int amountGemCost = 0;
    int amountRewardCost = 0;
    std::string content;
    std::string boosterName;
};
BOOST_DESCRIBE_STRUCT(ExchangeData, (), (rewardType, amountGemCost, amountRewardCost, content, boosterName))

/// The pictures of the offers, in the order of the exchange's list.
struct ExchangeResource {
    std::vector<Sprite> listSpriteBooster;
};
BOOST_DESCRIBE_STRUCT(ExchangeResource, (), (listSpriteBooster))

}  // namespace velmora
