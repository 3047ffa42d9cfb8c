#pragma once

#include <map>

#include "author/Curve.h"
#include "data/hotel/HotelInfo.h"

namespace velmora {

/// A level with its spawn windows.
struct Draft {
    LevelData level;
    LevelDesignData timeline;
};
BOOST_DESCRIBE_STRUCT(Draft, (), (level, timeline))

struct Pace {
    int guests = 0;
    int orders = 0;
};

/// Lays out a hotel's levels from its curve, all but their targets.
class Drafter {
public:
    Drafter(const HotelInfo& hotel, HotelCurve curve);

    const HotelCurve& GetCurve() const { return curve; }
    int LevelCount() const { return curve.LevelCount(); }

    Pace PlannedPace(int level) const;
    Draft Make(int level, Pace pace) const;

    /// What that many orders cost when all that can be ordered are taken in turn.
    int PriceOfOrders(int level, int count) const;

private:
    using Tiers = std::map<int, int>;

    /// Follows a player who spends the takings of each level along the recommended upgrades.
    void ExpectTiers();
    int ExpectedTakings(int level) const;
    const ItemData& Item(int id) const;
    const UpgradeData& Tier(int level, int item) const;
    std::vector<int> OrderPrices(int level) const;
    LevelDesignData Timeline(int level, Pace pace, float seconds) const;

    const HotelInfo& hotel;
    HotelCurve curve;
    /// For each level from the first.
    std::vector<Tiers> tiers;
};

}  // namespace velmora
