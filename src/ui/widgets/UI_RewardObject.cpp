/*
 * Fills reward cells and answers taps on them. ShowRewards goes through the cells, shows or hides
 * each and gives those shown their type, icon and amount. The type that Init keeps is the one a
 * later tap describes in the bubble.
 */
#include "ui/widgets/UI_RewardObject.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/tables/RewardSprite.h"
#include "data/wallet/RewardElement.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

constexpr float kTellSeconds = 4;

}  // namespace

void UI_RewardObject::Init(RewardType type) {
    rect = &Object();
    typeReward = type;
    if (btnOnClick) {
        // Init runs again whenever a cell is refilled. Without the removal each refill would add
        // one more listener, and a single tap would be answered several times.
        btnOnClick->onClick.RemoveAll(this);
        btnOnClick->onClick.Add(this, &UI_RewardObject::OnClickRewardObjectAtShop);
    }
}

void UI_RewardObject::SetValue(Sprite icon, std::string_view value) {
    imgIcon->sprite = std::move(icon);
    txtAmount->SetText(value);
}

void UI_RewardObject::OnClickRewardObjectAtShop() {
    // Before Init has run `rect` is empty, and the component's own object, the same one that Init
    // would store, takes its place.
    UI_Description::Instance()->ShowContent(typeReward, BubblePoint(rect ? *rect : Object()), kTellSeconds, true);
}

size_t ShowRewards(const std::vector<Ref<UI_RewardObject>>& cells, const std::vector<RewardElement>& rewards,
                   const RewardSprite& sprites) {
    for (size_t index = 0; index < cells.size(); ++index) {
        UI_RewardObject& cell = *cells[index];
        const bool shown = index < rewards.size();
        cell.Object().SetActive(shown);
        // A hidden cell keeps its former type, icon and amount until it is filled again.
        if (!shown) continue;
        const RewardElement& reward = rewards[index];
        cell.Init(reward.rewardType);
        cell.SetValue(sprites.GetSpriteByType(reward.rewardType), fmt::format("x{}", reward.amount));
    }
    // Five rewards in three cells answer 3, and two rewards in three cells answer 2, so a caller
    // can tell when some found no room.
    return std::min(cells.size(), rewards.size());
}

}  // namespace velmora
