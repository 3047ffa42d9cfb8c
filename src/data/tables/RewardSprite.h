#pragma once

#include "data/FindBy.h"
#include "engine/assets/Sprite.h"
#include "shell/events/RewardType.h"

namespace velmora {

struct RewardSpriteData {
    RewardType type{};
    Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(RewardSpriteData, (), (type, sprite))

/// The icon of each kind of reward.
struct RewardSprite {
    std::vector<RewardSpriteData> data;

    /// The first entry stands in for a type that has none.
    Sprite GetSpriteByType(RewardType type) const {
        const RewardSpriteData* entry = FindBy(data, &RewardSpriteData::type, type);
        return (entry ? *entry : data.at(0)).sprite;
    }

    void Check(const ContentNode& at) const {
        if (data.empty()) at.Fail("expected at least one sprite");
    }
};
BOOST_DESCRIBE_STRUCT(RewardSprite, (), (data))

/// The sale screens and the new-hotel popup draw their rewards from the same kind of table.
using PopUpSaleResource = RewardSprite;
using UnlockNewHotelResource = RewardSprite;

}  // namespace velmora
