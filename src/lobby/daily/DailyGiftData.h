#pragma once

#include <vector>

#include "data/wallet/RewardElement.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// The rewards of one day of the login gift, or of one step of the lobby's video streak.
struct DailyGiftData {
    std::vector<RewardElement> listReward;
};
BOOST_DESCRIBE_STRUCT(DailyGiftData, (), (listReward))

/// What the gift's cards are dressed with: a picture per day, the view of one reward, and the wallet's two icons.
struct DailyResource {
    std::vector<Sprite> listAvatarDailyGift;
    ObjectTemplate prefabReward;
    Sprite sprCoin, sprDiamond;

    /// The diamond or the coin; nothing for any other reward.
    Sprite GetSpriteIcon(RewardType type) const {
        if (type == RewardType::DIAMOND) return sprDiamond;
        if (type == RewardType::COIN) return sprCoin;
        return {};
    }
};
BOOST_DESCRIBE_STRUCT(DailyResource, (), (listAvatarDailyGift, prefabReward, sprCoin, sprDiamond))

}  // namespace velmora
