/*
 * Shows a long row of items through a few reused cells. Drags, scrolls and jumps all end in
 * SetPosition, which alone changes the position and deals items to cells. At most one of
 * `pulledTo` and `scroll` is set: a drag drops the scroll, and a jump or scroll drops the drag.
 * `selected` changes as soon as a scroll starts, while the position follows in OnFrame.
 */
#include "engine/widgets/Carousel.h"

#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr float kSnapTime = 0.35f;
/// A drag lands where it would have been this many seconds after letting go.
constexpr float kCarryTime = 0.2f;
/// In items.
constexpr float kMostStretch = 0.4f;

}  // namespace

void Carousel::Check(const ContentNode& at) const {
    if (cellInterval < 0.01f || cellInterval > 1) at.Fail("expected a cellInterval from 0.01 to 1");
}

void Carousel::SetCount(int value) {
    count = std::max(value, 0);
    // At an interval of 0.25 the track spans four steps, so five items can touch it, one on each
    // edge included. Cells are never removed when the count falls.
    const auto wanted = static_cast<size_t>(std::min(count, static_cast<int>(1 / cellInterval) + 1));
    while (cells.size() < wanted) {
        auto& cell = cellPrefab.Instantiate<CarouselCell>(&Object());
        cells.emplace_back(&cell);
        onCellCreated.Raise(cell);
    }
    if (selected != Clamped(selected)) JumpTo(selected);
    Refresh();
}

void Carousel::Refresh() {
    // Makes each cell's item look new to SetPosition, which then updates the content of those
    // shown.
    for (CarouselCell* cell : cells) cell->index = -1;
    SetPosition(position);
}

void Carousel::JumpTo(int index) {
    scroll.reset();
    pulledTo.reset();
    selected = Clamped(index);
    SetPosition(static_cast<float>(selected));
    if (count > 0) onSelectionChanged.Raise(selected);
}

void Carousel::ScrollTo(int index, float duration, Ease ease, Action onDone) {
    scroll = Scroll{position, duration, ease, std::move(onDone)};
    pulledTo.reset();
    selected = Clamped(index);
    if (count > 0) onSelectionChanged.Raise(selected);
}

void Carousel::Snap(int index) {
    ScrollTo(index, kSnapTime, Ease::OutCubic);
}

void Carousel::OnDragBegin(const Pointer&) {
    scroll.reset();
    pulledTo = position;
    dragSpeed = {};
    onDragStart.Raise();
}

void Carousel::OnDrag(const Pointer& pointer) {
    const float pitch = Object().Size().x * cellInterval;
    // A jump or scroll made during the drag has cleared `pulledTo`, and the rest of that drag is
    // ignored.
    if (!pulledTo || pitch <= 0) return;
    // Previous minus present, so that pulling to the left raises the position.
    const Vec2 step = (ScreenToLocal(Object(), pointer.previous) - ScreenToLocal(Object(), pointer.position)) / pitch;
    dragSpeed.Add(step);
    *pulledTo += step.x;
    const float inside = std::clamp(*pulledTo, 0.0f, static_cast<float>(Clamped(count)));
    const float beyond = *pulledTo - inside;
    // Past an end the row gives way less and less: pulled one item too far it moves 0.2, and it
    // never reaches 0.4.
    SetPosition(inside + beyond * kMostStretch / (std::abs(beyond) + 1));
}

void Carousel::OnDragEnd(const Pointer&) {
    if (pulledTo) {
        // Limited to half an item, so a fast flick from 1.3 lands at 1.8 and rests on 2, not
        // further.
        const float carried = std::clamp(dragSpeed.PerSecond().x * kCarryTime, -0.5f, 0.5f);
        Snap(static_cast<int>(std::lround(position + carried)));
    }
    onDragEnd.Raise();
}

void Carousel::OnWheel(const WheelTurn& turn) {
    if (pulledTo) return;
    wheelNotches += turn.notches.x - turn.notches.y;
    const int whole = static_cast<int>(wheelNotches);
    // The part of a notch left over waits for the next turn: 0.6 twice makes one step and leaves
    // 0.2.
    wheelNotches -= static_cast<float>(whole);
    if (Clamped(selected + whole) != selected) Snap(selected + whole);
}

void Carousel::OnFrame() {
    if (pulledTo) dragSpeed.EndFrame();
    if (!scroll) return;
    scroll->elapsed += Time::UnscaledDelta();
    if (scroll->elapsed < scroll->duration) {
        const float share = Evaluate(scroll->ease, scroll->elapsed / scroll->duration);
        return SetPosition(Lerp(scroll->from, static_cast<float>(selected), share));
    }
    // The scroll is taken out before its callback runs, so the callback can start another one.
    Action onDone = std::exchange(scroll, std::nullopt)->onDone;
    SetPosition(static_cast<float>(selected));
    CallOnce(onDone);
}

// An item keeps its cell for as long as it is on the track.
void Carousel::SetPosition(float value) {
    position = value;
    // The first item whose middle is on the track: at position 3 and interval 0.25 it is 1, which
    // lies at the left edge.
    const int first = std::max(0, static_cast<int>(std::ceil(position - 0.5f / cellInterval)));
    for (size_t i = 0; i < cells.size(); ++i) {
        const int item = first + static_cast<int>(i);
        // The remainder ties an item to one cell: with five cells, moving on from items 1 to 5 to
        // items 2 to 6 changes only the cell that held item 1.
        CarouselCell& cell = *cells[static_cast<size_t>(item) % cells.size()];
        const float along = 0.5f + (static_cast<float>(item) - position) * cellInterval;
        const bool shown = item < count && along <= 1;
        const int before = std::exchange(cell.index, shown ? item : -1);
        cell.Object().SetActive(shown);
        if (!shown) continue;
        if (before != item) cell.UpdateContent();
        cell.UpdatePosition(along);
    }
}

}  // namespace velmora
