/*
 * Runs one bubble from its text to its end. SetContent stores the line and its timing, Show starts
 * Reveal, which waits for the layout before it shapes, places and fades in the bubble, and
 * UpdateLivingState then follows the target and counts the time. DisableDescription ends it by
 * touch or by time and reports to the owner. The shape is chosen once per showing, but the place
 * is worked out again whenever the target or the window changes.
 */
#include "ui/bubbles/DescriptionTalkElement.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

using Horizontal = DescriptionTalkElement::ObjectContentPositionOnHorizontal;

constexpr float kFadeTime = 0.35f;
// A line set as unskippable can be tapped away too once it has been up this long.
constexpr float kUnskippableTime = 2;
/// As a share of the body's width.
constexpr float kLean = 0.4f;
constexpr float kGapAbove = 22, kGapBelow = -12;

/// The shortest move that brings `box` inside `area`.
Vec2 MoveInside(const Rect& box, const Rect& area) {
    // On one axis, a box from -30 to 70 in an area from 0 to 200 moves by 30 + 0 = 30, and one
    // from 150 to 250 by 0 - 50 = -50. A box already inside gets 0.
    return glm::max(area.min - box.min, Vec2(0)) + glm::min(area.max - box.max, Vec2(0));
}

}  // namespace

void DescriptionTalkElement::Init(UI_Description& owner) {
    _uiDescription = &owner;
    _uiLayoutUpdate = Object().Get<UILayoutUpdate>();
    canvasGroup = Object().Get<CanvasGroup>();
    Object().SetActive(false);
    Screen::Resized().Add(this, &DescriptionTalkElement::SetPosition);
}

void DescriptionTalkElement::SetContent(std::string_view content, bool isSkippable, float lifeTime) {
    txtContent->SetText(content);
    isAllowSkip = isSkippable;
    lifeTimeOfContent = lifeTime;
    counterLifeTime = 0;
}

void DescriptionTalkElement::Show(BubblePoint point) {
    // Switching it off ends whatever was still measuring the line before.
    Object().SetActive(false);
    Object().SetActive(true);
    tweenCanvasGroup.Kill();
    canvasGroup->alpha = 0;

    isActiving = true;
    shownInFrame = Time::FrameCount();
    // Show clears the target, so SetFollowTransf has to be called after it.
    followTransform = nullptr;
    positionToFollow = point;
    StartOnObject(Reveal());
}

Task DescriptionTalkElement::Reveal() {
    // The body's size holds only once the layout is done, which can take several frames; until
    // then the bubble stays at alpha 0.
    _uiLayoutUpdate->RefreshLayout(0);
    while (!_uiLayoutUpdate->isRefreshDone) co_await NextFrame();
    tweenCanvasGroup = FadeTo(canvasGroup.Get(), 1, kFadeTime);
    UpdateShapeTalkPanel();
    SetPosition();
}

void DescriptionTalkElement::SetFollowTransf(SceneObject& followTrans, Vec2 worldOffset) {
    followTransform = &followTrans;
    offset = worldOffset;
}

void DescriptionTalkElement::UpdateLivingState() {
    if (followTransform) {
        positionToFollow = {*followTransform, offset};
        SetPosition();
    }
    // The touch that asked for the line does not also hide it.
    if (isAllowSkip && Input::TouchBegan() && Time::FrameCount() != shownInFrame) return DisableDescription(true);

    counterLifeTime += Time::Delta();
    if (counterLifeTime >= kUnskippableTime) isAllowSkip = true;
    if (counterLifeTime > lifeTimeOfContent) DisableDescription();
}

void DescriptionTalkElement::DisableDescription(bool byTouch) {
    txtContent->SetText("");
    isActiving = false;
    followTransform = nullptr;
    Object().SetActive(false);
    // Told last, so the owner finds the bubble already inactive and its text cleared.
    _uiDescription->OnAElementDisable(*this, byTouch);
}

void DescriptionTalkElement::UpdateShapeTalkPanel() {
    const Vec2 fromMiddle = positionToFollow.In(Object()) - Object().LocalRect().Center();
    // The middle third of the canvas counts as MIDDLE: at a width of 1080 this is 180, so a point
    // 200 left of the middle is LEFT and one 100 left is MIDDLE.
    const float halfThird = Screen::CanvasSize().x / 6;
    side = fromMiddle.x < -halfThird  ? Horizontal::LEFT
           : fromMiddle.x < halfThird ? Horizontal::MIDDLE
                                      : Horizontal::RIGHT;

    // A point in the upper half has its body hanging below it, joined by its top edge at -12;
    // otherwise the body stands above, joined by its bottom edge at 22.
    const bool hangs = !isCharacterTalk && fromMiddle.y > 0;
    const Vec2 edge(0.5f, hangs ? 1 : 0);
    const Vec2 joint(0, hangs ? kGapBelow : kGapAbove);
    transfContentObject->SetAnchors({edge, edge});
    transfContentObject->SetPivot(edge);
    transfContentObject->SetLocalPosition(joint);
    transfArrow->SetLocalPosition(joint);
    transfArrow->SetRotation(hangs ? -90 : 90);
}

void DescriptionTalkElement::SetPosition() {
    SceneObject& body = *transfContentObject;
    const Vec2 point = positionToFollow.In(Object());
    const Rect& area = Object().LocalRect();
    const auto boxOf = [&](const SceneObject& part, Vec2 at) {
        return Affine::From(point + at).Bounds(part.LocalRect());
    };

    // At the window's edge the body first slides along its tail; only then does the tail leave the point.
    const float width = body.Size().x;
    const float lean = side == Horizontal::LEFT ? kLean : side == Horizontal::RIGHT ? -kLean : 0;
    // Keeps the tail under the body. With a width of 400 and an inset of 60 the reach is 140, so a
    // lean of 160 is cut to 140. The floor of 0 keeps the clamp's bounds in order for a narrow
    // body.
    const float reach = std::max(width / 2 - tailInset, 0.0f);
    Vec2 place(lean * width, body.LocalPosition().y);
    place.x = std::clamp(place.x + MoveInside(boxOf(body, place), area).x, -reach, reach);
    body.SetLocalPosition(place);
    // Body and tail are moved as one box, so they stay joined when the bubble has to leave its
    // point.
    const Rect whole = boxOf(body, place).Union(boxOf(*transfArrow, transfArrow->LocalPosition()));
    contentTalk->SetLocalPosition(point + MoveInside(whole, area));
}

}  // namespace velmora
