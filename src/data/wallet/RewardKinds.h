/*
 * Translates booster and buff kinds into the rewards that grant them, by using the enum value as
 * an index into a table. The tables must therefore follow the order of their enums.
 */
#pragma once

#include <array>

#include "data/wallet/Booster.h"
#include "data/wallet/Buff.h"
#include "shell/events/RewardType.h"

namespace velmora {

/// The rewards that give one kind of booster, whole or in tokens.
struct BoosterRewards {
    // The lookups below go by the entry's position and don't read this field, so it has to agree
    // with the index.
    BoosterType type;
    RewardType booster;
    RewardType token;
};

/// Indexed by `BoosterType`.
inline constexpr std::array<BoosterRewards, 5> kBoosterRewards{{
    {BoosterType::SuperStaff, RewardType::SPEED_BOOSTER, RewardType::TOKEN_SPEED_BOOSTER},
    {BoosterType::Rocket, RewardType::DISCO_HELPER, RewardType::TOKEN_DISCO},
    {BoosterType::DjinnTonic, RewardType::MAGIC_WANT_HELPER, RewardType::TOKEN_MAGIC_WANT},
    {BoosterType::SuperStation, RewardType::WORK_BOOSTER, RewardType::TOKEN_WORK_BOOSTER},
    {BoosterType::DoubleIncome, RewardType::X2_COIN_BOOSTER, RewardType::TOKEN_2XINCOME_BOOSTER},
}};

// `at` throws for a value beyond the table; in a constant expression that is a compile error
// instead.
constexpr RewardType RewardOf(BoosterType type) {
    return kBoosterRewards.at(static_cast<size_t>(type)).booster;
}

constexpr RewardType TokenOf(BoosterType type) {
    return kBoosterRewards.at(static_cast<size_t>(type)).token;
}

// In the order of `BuffType`: `AutoSuperStation` has the value 2 and gives `INFINITY_WORKBOOST`.
constexpr RewardType RewardOf(BuffType type) {
    constexpr std::array kRewards{RewardType::INFINITY_HEART, RewardType::INFINITY_SPEEDBOOST,
                                  RewardType::INFINITY_WORKBOOST, RewardType::INFINITY_X2COINBOOST};
    return kRewards.at(static_cast<size_t>(type));
}

}  // namespace velmora
