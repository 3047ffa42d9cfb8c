#pragma once

#include <string>
#include <vector>

#include "data/hotel/MissionType.h"

namespace velmora {

struct SecondChance {
    MissionFailType type{};
    std::string title;
    int amountDiamond = 0;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(SecondChance, (), (type, title, amountDiamond, content))

/// The offer to play on, for each way of losing a level.
struct SecondChanceDescription {
    std::vector<SecondChance> data;
};
BOOST_DESCRIBE_STRUCT(SecondChanceDescription, (), (data))

}  // namespace velmora
