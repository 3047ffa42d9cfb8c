#pragma once

#include "data/hotel/MissionType.h"
#include "engine/assets/Sprite.h"

namespace velmora {

struct MissionFail {
    MissionFailType type{};
    std::string description;
    Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(MissionFail, (), (type, description, sprite))

/// What the player is told for each way of losing a level.
struct MissionFailDesciption {
    std::vector<MissionFail> data;
};
BOOST_DESCRIBE_STRUCT(MissionFailDesciption, (), (data))

}  // namespace velmora
