/*
 * Shows one reward's picture and amount, and for a token runs a task that turns the picture over
 * to a progress bar and counts the tokens in one at a time. Init puts the plain side up and comes
 * before SetThisIsTokenReward, which starts the count. The bar is display only; no stored amount
 * changes here.
 */
#include "lobby/rewards/ItemReward.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

constexpr float kShowFirst = 1.5f;
constexpr float kTurn = 0.2f;
constexpr float kStep = 0.05f;
constexpr float kPulse = 1.4f;
constexpr float kPulseTime = 0.5f;

}  // namespace

void ItemReward::Init(Sprite sprite, std::string_view value) {
    text->SetText(value);
    image->sprite = sprite;
    objReward->SetActive(true);
    objTokentConvert->SetActive(false);
}

float ItemReward::Filled() const {
    return imgFiller->fillAmount;
}

void ItemReward::SetThisIsTokenReward(Sprite sprTargetReward, int currentAmount, int plusAmount) {
    imgTargetReward->sprite = sprTargetReward;
    StartTask(CountTokens(currentAmount, plusAmount));
}

void ItemReward::UpdateValue(int current, int plus) {
    txtCounting->SetText(fmt::format("{0}/{1}", current, kTokensPerBooster));
    txtPlus->SetText(plus > 0 ? fmt::format("+{0}", plus) : "");
    // The cast comes before the division, as integers would give 0 for every count below 10.
    imgFiller->fillAmount = static_cast<float>(current) / kTokensPerBooster;
}

Task ItemReward::CountTokens(int current, int plus) {
    co_await Seconds(kShowFirst);
    // The width shrinks to zero, the sides are swapped while neither can be seen, and the other
    // side widens again.
    co_await ScaleTo(objReward.Get(), Vec2(0, 1), kTurn);
    objReward->SetActive(false);
    objReward->SetScale(1);
    objTokentConvert->SetActive(true);
    objTokentConvert->SetScale(Vec2(0, 1));
    co_await ScaleTo(objTokentConvert.Get(), Vec2(1), kTurn);

    UpdateValue(current, plus);
    while (plus > 0) {
        co_await Seconds(kStep);
        ++current;
        --plus;
        // With 8 tokens and 5 more, the texts run 8/10 +5, 9/10 +4, 0/10 +3, 1/10 +2, 2/10 +1, and
        // end at 3/10 with no plus.
        if (current >= kTokensPerBooster) {
            // A full booster: the bar empties and the booster's picture jumps.
            co_await Seconds(kStep);
            current = 0;
            ScaleTo(imgTargetReward.Get(), kPulse, kPulseTime).SetLoops(2, LoopType::Yoyo);
            UpdateValue(current, plus);
            co_await Seconds(kStep);
        }
        UpdateValue(current, plus);
    }
}

}  // namespace velmora
