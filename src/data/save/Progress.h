#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "platform/DateTime.h"

namespace velmora {

/// How far one item of a hotel is upgraded.
struct Upgrade {
    /// The item's id.
    int id = 0;
    int tier = 0;
    /// When the running upgrade started; speed-ups move it back.
    DateTime upgradeTime;
    bool upgrading = false;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Upgrade, (), (id, tier, upgradeTime, upgrading))

struct Hotel {
    /// Its index in the region + 1.
    int id = 0;
    std::vector<Upgrade> upgrades;
    DateTime timeReceive;
    /// Recommended upgrade steps taken.
    int recommendIndex = 0;
    /// Levels passed.
    int level = 0;
    bool unlock = false;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Hotel, (), (id, upgrades, timeReceive, recommendIndex, level, unlock))

struct Region {
    static constexpr int kHotels = 4;

    /// Its index + 1.
    int id = 0;
    int coins = 0;
    int location = 0;
    std::vector<Hotel> locations;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Region, (), (id, coins, location, locations))

/// The regions reached, and where in them the player stands.
struct Progress {
    std::vector<Region> regions;
    /// The index of the current hotel in its region.
    int location = 0;
    /// Levels passed in the current hotel.
    int level = 0;
    /// The index of the current region.
    int region = 0;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (regions, location, level, region))

}  // namespace velmora
