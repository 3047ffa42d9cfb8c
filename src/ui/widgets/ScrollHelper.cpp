/*
 * Forwards drags and wheel turns to a scroll view that is looked up once at creation. The
 * forwarding methods use it without a check and rely on Handles, which refuses these gestures when
 * no scroll view was found.
 */
#include "ui/widgets/ScrollHelper.h"

#include "engine/widgets/ScrollView.h"

namespace velmora {

void ScrollHelper::OnCreate() {
    scrollRect = Object().GetAbove<ScrollView>();
}

void ScrollHelper::OnDragPrepare(const Pointer& pointer) {
    scrollRect->OnDragPrepare(pointer);
}

void ScrollHelper::OnDragBegin(const Pointer& pointer) {
    // Set before the call goes on, so that whatever the scroll view sets off already finds the
    // drag marked.
    isDrag = true;
    scrollRect->OnDragBegin(pointer);
}

void ScrollHelper::OnDrag(const Pointer& pointer) {
    scrollRect->OnDrag(pointer);
}

void ScrollHelper::OnDragEnd(const Pointer& pointer) {
    isDrag = false;
    scrollRect->OnDragEnd(pointer);
}

void ScrollHelper::OnWheel(const WheelTurn& turn) {
    isSroll = true;
    scrollRect->OnWheel(turn);
}

}  // namespace velmora
