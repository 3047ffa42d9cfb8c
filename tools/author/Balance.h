#pragma once

#include <vector>

#include "author/Trial.h"

namespace velmora {

/// What the bot makes of one level as it is committed.
struct LevelBalance {
    static constexpr int kSeeds = 10;
    /// The levels at a hotel's end that are also played without upgrades.
    static constexpr int kLastLevels = 20;

    static LevelBalance Measure(Trial trial, bool atBaseToo);

    int wins = 0;
    /// Negative when it was not played so.
    int winsAtBase = -1;
    bool idleWins = false;
    double longestLull = 0;
    /// The mean length of the attempts at the expected tiers.
    double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBalance, (), (wins, winsAtBase, idleWins, longestLull, seconds))

}  // namespace velmora
