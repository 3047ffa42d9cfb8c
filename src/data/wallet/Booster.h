#pragma once

#include <boost/describe.hpp>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(BoosterType, SuperStaff, Rocket, DjinnTonic, SuperStation, DoubleIncome)

/// Boosters of one kind, in the wallet or in a chest.
struct Booster {
    static constexpr int kTokensPerBooster = 10;

    BoosterType type{};
    /// Collected towards the next booster.
    int tokens = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(Booster, (), (type, tokens, count))

}  // namespace velmora
