#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/wallet/RewardElement.h"
#include "engine/assets/Sprite.h"

namespace velmora {

/// One stop of a season's tree: the diamonds of orders that reach it, and what it would give.
struct HotSeasonCheckPoint {
    bool isBigCheckPoint = false;
    int amountDiamondOrder = 0;
    std::vector<RewardElement> listReward;
};
BOOST_DESCRIBE_STRUCT(HotSeasonCheckPoint, (), (isBigCheckPoint, amountDiamondOrder, listReward))

/// A season: where and from which level it runs, its texts (language keys), its tree and how long it lasts.
struct HotSeasonData {
    int id = 0;
    std::string contentStartHotSeason, contentTreeHotSeason;
    int activeAtHotel = 0;
    int startAtLevel = 0;
    std::vector<HotSeasonCheckPoint> listCheckPoint;
    int durationMinutes = 90;

    int AmountBigLevel() const {
        return static_cast<int>(std::ranges::count(listCheckPoint, true, &HotSeasonCheckPoint::isBigCheckPoint));
    }
};
BOOST_DESCRIBE_STRUCT(HotSeasonData, (),
                      (id, contentStartHotSeason, contentTreeHotSeason, activeAtHotel, startAtLevel, listCheckPoint,
                       durationMinutes))

/// The tree's pictures: one for each big stop, and a small stop once reached.
struct HotSeasonResource {
    std::vector<Sprite> listSpriteCheckPointsBig;
    Sprite sprCheckpointSmallOn;
};
BOOST_DESCRIBE_STRUCT(HotSeasonResource, (), (listSpriteCheckPointsBig, sprCheckpointSmallOn))

}  // namespace velmora
