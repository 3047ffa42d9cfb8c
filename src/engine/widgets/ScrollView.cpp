/*
 * Moves the content by its anchored position, within limits that `Range` derives afresh from the
 * current sizes. A drag keeps its pull in `pulledTo` and shows it softened beyond the edges; when
 * it ends with inertia on, its speed becomes `velocity`. While no drag is on, `OnLateFrame` coasts
 * and springs back, and it reports a changed position once per frame. Drag, wheel and coasting all
 * go through `MoveContent`, which leaves locked axes alone.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"

namespace velmora {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;

/// In canvas pixels.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kMostStretch = 160;
constexpr float kWheelStep = 70;

// A pull of 320 shows as 320 * 160 / 640 = 80; however long the pull, it stays below 160.
Vec2 Stretched(Vec2 pull) {
    return pull * kMostStretch / (glm::abs(pull) + 2 * kMostStretch);
}

// The inverse: 80 gives 80 * 320 / 80 = 320. The lower bound of 1 avoids a division by zero at
// full stretch.
Vec2 PullFor(Vec2 stretch) {
    return stretch * 2.0f * kMostStretch / glm::max(kMostStretch - glm::abs(stretch), 1.0f);
}

}  // namespace

void ScrollView::Check(const ContentNode& at) const {
    if (!content || content->Parent() != &Viewport()) at.Fail("expected the content to be a child of the viewport");
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // Content smaller than the view counts as equally large, which shrinks the range to one point.
    const Vec2 size = glm::max(content->Size() * content->Scale(), view.Size());
    const Vec2 anchor = view.At(content->Anchors().At(content->Pivot()));
    // Here the content's left and bottom edges meet the view's; with 300 in a view of 100, the
    // range reaches 200 below.
    const Vec2 highest = view.min + size * content->Pivot() - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 shares(0);
    for (const int axis : {0, 1}) {
        const float hidden = range.Size()[axis];
        if (hidden > 0) shares[axis] = (range.max - content->AnchoredPosition())[axis] / hidden;
    }
    return shares;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    Vec2 position = content->AnchoredPosition();
    // Shares run against the position: 0 is the highest, where the left or bottom end shows.
    position[axis] = Range().At(Vec2(1 - value))[axis];
    velocity[axis] = 0;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDragBegin(const Pointer&) {
    const Rect range = Range();
    const Vec2 inside = glm::clamp(content->AnchoredPosition(), range.min, range.max);
    // Content caught while springing back must not jump, so the pull is one that gives its present
    // stretch.
    pulledTo = inside + PullFor(content->AnchoredPosition() - inside);
    dragSpeed = {};
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!pulledTo) return;
    const Vec2 step = ScreenToLocal(Viewport(), pointer.position) - ScreenToLocal(Viewport(), pointer.previous);
    dragSpeed.Add(step);
    *pulledTo += step;
    const Rect range = Range();
    const Vec2 inside = glm::clamp(*pulledTo, range.min, range.max);
    if (!elastic) pulledTo = inside;
    MoveContent(inside + Stretched(*pulledTo - inside));
}

void ScrollView::OnDragEnd(const Pointer&) {
    // A pull that `OnDisable` dropped leaves no speed behind.
    if (std::exchange(pulledTo, std::nullopt) && inertia) velocity = dragSpeed.PerSecond() * Axes();
}

void ScrollView::OnWheel(const WheelTurn& turn) {
    if (pulledTo) return;
    // Most wheels turn one way only, which then serves a row too.
    const Vec2 notches = vertical ? turn.notches : Vec2(turn.notches.x - turn.notches.y, 0);
    const Rect range = Range();
    StopMovement();
    MoveContent(glm::clamp(content->AnchoredPosition() - notches * kWheelStep, range.min, range.max));
}

void ScrollView::OnDisable() {
    pulledTo.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (pulledTo) {
        dragSpeed.EndFrame();
    } else {
        Coast(Time::UnscaledDelta());
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(reported, position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 inside = glm::clamp(position, range.min, range.max);
    if (position == inside && velocity == Vec2(0)) return;

    for (const int axis : {0, 1}) {
        const float beyond = position[axis] - inside[axis];
        velocity[axis] *= std::exp(-(beyond == 0 ? kFriction : kEdgeFriction) * seconds);
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        const bool springs = elastic && std::abs(beyond) > kRestingDistance;
        // 20 beyond the edge become 20 * exp(-1.4), about 5, after 0.1 seconds; the last half
        // pixel snaps, so that coasting can stop.
        position[axis] = inside[axis] + (springs ? beyond * std::exp(-kSpring * seconds) : 0);
    }
    MoveContent(position);
}

void ScrollView::MoveContent(Vec2 position) {
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

}  // namespace velmora
