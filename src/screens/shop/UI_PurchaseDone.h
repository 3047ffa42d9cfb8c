#pragma once

#include <vector>

#include "data/tables/RewardSprite.h"
#include "data/wallet/RewardElement.h"
#include "engine/assets/Asset.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class UI_RewardObject;

/// Thanks the player for a purchase and lists what the pack held, at its listed amounts.
class UI_PurchaseDone : public AbsUICanvas {
public:
    static constexpr float MIN_WIDTH = 350;

    void SetData(const std::vector<RewardElement>& listReward);
    /// Fits the board to `amountElement` cells, never narrower than `MIN_WIDTH`.
    void UpdateBoardScale(int amountElement);

private:
    std::vector<Ref<UI_RewardObject>> listRewardObject;
    Asset<PopUpSaleResource> resource;
    Ref<SceneObject> board;

    BOOST_DESCRIBE_CLASS(UI_PurchaseDone, (AbsUICanvas), (), (listRewardObject, resource, board), ())
};

}  // namespace velmora
