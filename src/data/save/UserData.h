#pragma once

#include "data/save/Progress.h"
#include "data/save/UserAsset.h"

namespace velmora {

struct UserInfo {};
BOOST_DESCRIBE_STRUCT(UserInfo, (), ())

struct TempData {};
BOOST_DESCRIBE_STRUCT(TempData, (), ())

/// The player's whole progress. Each of the four is stored under a key of its own.
struct UserData {
    UserInfo info;
    UserAsset asset;
    Progress progress;
    TempData temp;
};

/// The save's header. A store without one holds no player.
struct Hash {
    DateTime saveTime;
    std::string deviceId;
    int level = 0;
    int region = 0;
    int location = 0;
    int gem = 0;
};
BOOST_DESCRIBE_STRUCT(Hash, (), (saveTime, deviceId, level, region, location, gem))

}  // namespace velmora
