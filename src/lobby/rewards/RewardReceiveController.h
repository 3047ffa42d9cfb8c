#pragma once

#include <vector>

#include "data/hotel/ChapterChest.h"
#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

class ItemReward;

/// The resting places of a number of rewards: `index` is that number less one.
struct Position {
    int index = 0;
    std::vector<Vec2> listPos;
};
BOOST_DESCRIBE_STRUCT(Position, (), (index, listPos))

/// What a chest holds, laid out as rewards that fly out of it, and granted in one go.
class RewardReceiveController : public Component {
public:
    void Reset();
    /// Lays out the rewards of the chest; they fly to their places a moment later.
    void Init(const ChapterChest& data);
    void SetData(int value, RewardType type);
    /// Everything on show goes into the wallet, and the save is written.
    void GiveReward() const;
    Vec2 GetPositionElement(int index) const;
    /// A slower bob than the one the rewards take on arrival. Uncalled: every reward keeps the bob it lands with.
    static void SetTween(ItemReward& item);

    const std::vector<Ref<ItemReward>>& Items() const { return listItem; }

private:
    Task FlyOut();
    static int TokensOf(RewardType type);

    std::vector<Booster> listBooster;
    std::vector<Buff> listBuff;
    int coin = 0, gem = 0;
    std::vector<Ref<ItemReward>> listItem;
    std::vector<Position> listPos;
    ObjectTemplate itemPrefabs;
    Asset<RewardSprite> spriteData;
    /// Where the rewards come from: the open chest.
    Vec2 origin{0};

    BOOST_DESCRIBE_CLASS(RewardReceiveController, (Component), (), (), (listPos, itemPrefabs, spriteData, origin))
};

}  // namespace velmora
