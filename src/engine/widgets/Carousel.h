#pragma once

#include "engine/core/Event.h"
#include "engine/input/Control.h"
#include "engine/input/DragSpeed.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/CarouselCell.h"

namespace velmora {

/// A row of items that is dragged sideways and always comes to rest with one in the middle. Its rectangle is the
/// track. It makes only as many cells as fit on that, as its own children, and hands them from item to item.
class Carousel : public Control {
public:
    int Count() const { return count; }
    void SetCount(int value);
    /// Has every cell show its item anew.
    void Refresh();

    /// The item in the middle; between two, a fraction.
    float Position() const { return position; }
    /// The item that it rests on or is heading for.
    int Selected() const { return selected; }

    void JumpTo(int index);
    /// `onDone` is dropped if a drag or another scroll takes over.
    void ScrollTo(int index, float duration, Ease ease, Action onDone = {});

    bool Handles(Gesture gesture) const override { return gesture != Gesture::Press; }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(const WheelTurn& turn) override;

    void Check(const ContentNode& at) const;

    /// Carries a `CarouselCell`. Set it before the count.
    ObjectTemplate cellPrefab;

    /// Before the cell is given its first item.
    Event<CarouselCell&> onCellCreated;
    /// At each jump, scroll and end of a drag, even if the item is the same.
    Event<int> onSelectionChanged;
    /// At the end of a drag, the selection has been made already.
    Event<> onDragStart, onDragEnd;

private:
    struct Scroll {
        float from;
        float duration;
        Ease ease;
        Action onDone;
        float elapsed = 0;
    };

    void OnFrame() override;
    void SetPosition(float value);
    void Snap(int index);
    int Clamped(int index) const { return std::clamp(index, 0, std::max(count - 1, 0)); }

    /// The distance from one item to the next, as a share of the track.
    float cellInterval = 0.25f;

    std::vector<Ref<CarouselCell>> cells;
    int count = 0;
    int selected = 0;
    float position = 0;
    std::optional<Scroll> scroll;
    /// During a drag: the position, if the ends did not hold it back.
    std::optional<float> pulledTo;
    DragSpeed dragSpeed;
    float wheelNotches = 0;

    BOOST_DESCRIBE_CLASS(Carousel, (Control), (cellPrefab), (), (cellInterval))
};

}  // namespace velmora
