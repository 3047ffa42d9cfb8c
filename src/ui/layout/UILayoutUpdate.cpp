/*
 * Runs a coroutine that enables the listed layouts step by step, waits one frame more and then
 * disables them from last to first.
 */
#include "ui/layout/UILayoutUpdate.h"

#include <algorithm>

namespace velmora {

void UILayoutUpdate::RefreshLayout(float delay) {
    if (Object().IsActive()) StartOnObject(Refresh(delay));
}

Task UILayoutUpdate::Refresh(float delay) {
    if (delay > 0) co_await Seconds(delay);
    isRefreshDone = false;
    // The lists may differ in length: three groups and one fitter make three pairs, and SwitchPair
    // passes over the fitters that are not there.
    const size_t pairs = std::max(listLayoutGroup.size(), listContentSizeFitter.size());
    for (size_t i = 0; i < pairs; ++i) {
        SwitchPair(i, true);
        co_await NextFrame();
    }
    co_await NextFrame();
    // Counts from `pairs` down to 1 and uses i - 1, as an unsigned index could not fall below zero
    // to end the loop.
    for (size_t i = pairs; i > 0; --i) {
        SwitchPair(i - 1, false);
        co_await NextFrame();
    }
    isRefreshDone = true;
}

void UILayoutUpdate::SwitchPair(size_t index, bool on) {
    if (index < listLayoutGroup.size()) listLayoutGroup[index]->SetEnabled(on);
    if (index < listContentSizeFitter.size()) listContentSizeFitter[index]->SetEnabled(on);
}

}  // namespace velmora
