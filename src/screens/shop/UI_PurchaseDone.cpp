/*
 * Lists the rewards of a purchase, then sizes the board from what ShowRewards returns.
 */
#include "screens/shop/UI_PurchaseDone.h"

#include <algorithm>

#include "ui/widgets/UI_RewardObject.h"

namespace velmora {
namespace {

constexpr float kCellGap = 5;
// The frame's border and a margin of 20 on each side.
constexpr float kBoardMargin = 116;

}  // namespace

void UI_PurchaseDone::SetData(const std::vector<RewardElement>& listReward) {
    UpdateBoardScale(static_cast<int>(ShowRewards(listRewardObject, listReward, *resource)));
}

void UI_PurchaseDone::UpdateBoardScale(int amountElement) {
    if (listRewardObject.empty()) return;
    const float cell = listRewardObject.front()->Object().ExtraSize().x;
    const float n = static_cast<float>(amountElement);
    // With cells 100 wide, three take 300 + 10 + 116 = 426; a single one takes 100 + 0 + 116 = 216
    // and is raised to 350.
    const float width = std::max(MIN_WIDTH, cell * n + (kCellGap * n - kCellGap) + kBoardMargin);
    board->SetExtraSize({width, board->ExtraSize().y});
}

}  // namespace velmora
