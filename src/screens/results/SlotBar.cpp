/*
 * Counts a number up on the digit reels. Roll and Increase both go through Count, whose tween
 * rounds each step, tells the caller and sets the reels by ShowValue; `_result` keeps the goal,
 * not the value on show.
 */
#include "screens/results/SlotBar.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float kRollTime = 2;

}  // namespace

void SlotBar::Roll(int added, OnUpdate onUpdate) {
    _result = added;
    Count(0, added, kRollTime, std::move(onUpdate));
}

void SlotBar::Increase(int value, float duration, OnUpdate onUpdate) {
    // Starting at the old goal keeps the sum right when a count is cut short: Roll(50), then
    // Increase(50), runs from 50 to 100.
    const int from = _result;
    _result += value;
    Count(from, _result, duration, std::move(onUpdate));
}

void SlotBar::Reset() {
    counting.Kill();
    for (const Ref<SlotRow>& reel : counters) reel->Rest();
}

void SlotBar::RollOneTime(SlotRow& reel, int value) {
    reel.Show(value);
}

// A count that starts while another runs takes over from it, so that two never fight over the reels.
void SlotBar::Count(int from, int to, float duration, OnUpdate onUpdate) {
    counting.Kill();
    const auto step = [this, onUpdate = std::move(onUpdate)](float at) {
        const int value = static_cast<int>(std::lround(at));
        if (onUpdate) onUpdate(value);
        ShowValue(value);
    };
    step(static_cast<float>(from));
    counting =
        ValueBetween(this, static_cast<float>(from), static_cast<float>(to), duration, step).SetEase(Ease::InOutQuart);
}

void SlotBar::ShowValue(int value) {
    // Ones come first: 120 puts 0, 2 and 1 on reels 0 to 2, then stops and leaves higher reels as
    // they stand.
    for (size_t reel = 0; reel < counters.size(); ++reel) {
        RollOneTime(*counters[reel], value % 10);
        value /= 10;
        if (value == 0) break;
    }
}

}  // namespace velmora
