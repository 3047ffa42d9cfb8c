#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "screens/results/SlotRow.h"

namespace velmora {

/// The coin odometer: a count that rolls up, shown digit by digit on reels, the ones on reel 0.
class SlotBar : public Component {
public:
    using OnUpdate = std::function<void(int)>;

    /// Counts from 0 to `added` over two seconds.
    void Roll(int added, OnUpdate onUpdate);
    /// Counts on from where the last count was heading, by `value`.
    void Increase(int value, float duration, OnUpdate onUpdate);
    void Reset();
    void RollOneTime(SlotRow& reel, int value);

    std::vector<Ref<SlotRow>> counters;

private:
    void Count(int from, int to, float duration, OnUpdate onUpdate);
    void ShowValue(int value);

    /// Editor measures of the strips, kept as they were drawn.
    float length = 628;
    float oneElement = SlotRow::kStep;
    int _result = 0;
    Tween counting;

    BOOST_DESCRIBE_CLASS(SlotBar, (Component), (counters), (), (length, oneElement))
};

}  // namespace velmora
