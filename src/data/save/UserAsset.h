#pragma once

#include <string>
#include <vector>

#include "data/wallet/Booster.h"
#include "data/wallet/Buff.h"

namespace velmora {

/// The lives. The start times are `DateTime` ticks, 0 while not set.
struct Live {
    int life = 5;
    int64_t lifeStartCountDownTime = 0;
    int64_t infiniteLivesStartTime = 0;
    int infiniteLivesMinutes = 0;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Live, (), (life, lifeStartCountDownTime, infiniteLivesStartTime, infiniteLivesMinutes))

struct PurchaseInfo {};
BOOST_DESCRIBE_STRUCT(PurchaseInfo, (), ())

struct DailyBonus {
    int tier = 0;
    DateTime time;
};
BOOST_DESCRIBE_STRUCT(DailyBonus, (), (tier, time))

/// The wallet, apart from coins, which each `Region` has its own of.
struct UserAsset {
    Live live;
    /// One entry for each kind, made on first use.
    std::vector<Booster> boosters;
    std::vector<Buff> buffs;
    int gem = 0;
    std::vector<std::string> contentDownloads;
    std::vector<PurchaseInfo> purchaseInfo;
    DailyBonus dailyGiftData;
    DailyBonus dailyBonus;
};
BOOST_DESCRIBE_STRUCT(UserAsset, (),
                      (live, boosters, buffs, gem, contentDownloads, purchaseInfo, dailyGiftData, dailyBonus))

}  // namespace velmora
