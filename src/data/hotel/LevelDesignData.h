#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace velmora {

/// The spawn window of one guest.
struct SpawnInfo {
    /// The seconds of the level between which the guest arrives.
    float minStartTime = 0, maxStartTime = 0;
    /// The range of extra seconds that make the guest's orders harder to time.
    float minHardOrder = 0, maxHardOrder = 0;
    int customerDifficulty = 0;
    /// The most in-room orders that the guest may get.
    int limitOrder = 0;
};
BOOST_DESCRIBE_STRUCT(SpawnInfo, (),
                      (minStartTime, maxStartTime, minHardOrder, maxHardOrder, customerDifficulty, limitOrder))

/// The spawn windows of one level, one for each of its guests.
struct LevelDesignData {
    int level = 0;
    std::vector<SpawnInfo> spawnInfos;
};
BOOST_DESCRIBE_STRUCT(LevelDesignData, (), (level, spawnInfos))

/// One guest's arrival, drawn from a spawn window when the level is prepared.
struct SpawnTimeLine {
    float spawnTime = 0;
    float hardOrder = 0;
    std::vector<int> ordersInRoom;
    bool isHaveMiniOrder = false;
    int difficulty = 0;
};

}  // namespace velmora
