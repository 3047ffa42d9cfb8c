#pragma once

#include <vector>

#include "data/wallet/Booster.h"
#include "data/wallet/Buff.h"

namespace velmora {

/// A chest on the level bar, and what is in it.
struct ChapterChest {
    int level = 0;
    int coin = 0;
    int gem = 0;
    bool bigChest = false;
    std::vector<Booster> boosters;
    std::vector<Buff> buffs;
};
BOOST_DESCRIBE_STRUCT(ChapterChest, (), (level, coin, gem, bigChest, boosters, buffs))

}  // namespace velmora
