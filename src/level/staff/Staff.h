#pragma once

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/people/Character.h"
#include "level/staff/ActionType.h"

namespace velmora {

class CanvasGroup;
class Coordinate;
class Image;
class ParticleSystem;
class SpriteRenderer;
class StaffTalkContent;
class TimeCircle;
class TouchArea;

/// What the supervisor and the receptionist share: a queue of tapped spots, visited one after the other. Each spot
/// answers a visit with a timed work, an action that is over at once, or a failure; then the queue goes on.
class Staff : public Character {
public:
    static constexpr size_t kMaxQueuedTaps = 4;
    /// For a `Wrong` action that concerns no order.
    static constexpr int kNoOrder = -1;

    void Initialized() override;
    /// Drops the queue and whatever was under way.
    virtual void Reset();

    /// Sets out for the next queued spot, unless working or walking.
    virtual void Thinking();
    virtual void TouchCoordinate(Coordinate* coor);
    /// The staff member itself was tapped.
    virtual void OnTouch();
    virtual void SetWorkingInstantDone();
    virtual void CoordinateCallback(Coordinate* coordinate);
    virtual void Working(float duration, Action onComplete, bool isCleaning = false);
    virtual void SetIdle();
    virtual void WorkComplete(bool isCleaning);
    virtual void StartWork() {}
    /// The spot is done with the staff member.
    virtual void ActionInLocationComplete() { Thinking(); }

    /// `id` is the order that a `Wrong` action should have brought.
    void FailAction(ActionType actionType, int id = kNoOrder);
    /// Labels the marker of each queued spot with its places in the queue.
    void CalculateStep();
    void SetStateColliderStaff(bool isActive);
    void StopTimeCircle();

    bool IsWorking() const { return isWorking; }
    bool IsFailing() const { return failActionPlaying; }
    /// The spot last set out for.
    Coordinate* CurrentSpot() const { return currentCoordinate.Get(); }
    /// Oldest first. A spot leaves it on arrival.
    const std::vector<Ref<Coordinate>>& QueuedSpots() const { return touchCoordinate; }

    void Check(const ContentNode& at) const;

protected:
    static constexpr int kHandsTrack = 1;
    static constexpr int kFaceTrack = 2;

    void OnEnable() override;
    void OnDisable() override;

    void SetMovingAnim(MoveType moveType) override;
    void OnMoveComplete(int nodeId) override;
    void OnGoNextPath() override;

    virtual bool HasFreeHands() const { return true; }
    bool IsQueueFull() const { return touchCoordinate.size() >= kMaxQueuedTaps; }
    void PlaceAtNode(int nodeId);

private:
    void OnFrame() override;
    void SetZ() { ApplyDepth(); }
    /// Goes on, unless the end of a failure reaction will.
    void ResumeQueue();
    void DropEverything();
    void ShowSpeedEffect(bool isShown);

    void ShowFailureIcon(const Sprite& sprite);
    void ShowWrongOrder(int orderId);
    void TweenWrongAction();
    Task AnimateIcon();
    void HideIcon();
    Task React();
    void DoneWrongAnim();
    /// Playing an animation that an idle must not replace.
    bool IsBusy() const;

    /// Where the ring of a work is shown.
    Ref<SceneObject> follow;
    Ref<TimeCircle> timeCircle;
    std::string workAnim;
    std::vector<std::string> idles;
    Ref<ParticleSystem> speedBooster;
    Ref<SceneObject> wrongActionTransform;
    Ref<CanvasGroup> wrongActionGroup;
    Ref<SpriteRenderer> wrongActionImage;
    Ref<Image> wrongOrderImage;
    Ref<StaffTalkContent> _talkContent;
    OptionalRef<TouchArea> _collider2D;
    Sprite noRoomSprite, fullHandSprite, coolDownSprite;

    std::vector<Ref<Coordinate>> touchCoordinate;
    /// The spot last set out for.
    Ref<Coordinate> currentCoordinate;
    /// From the failure icon to the staff member.
    Vec2 offset{0};
    bool isSetOffset = false;
    bool failActionPlaying = false;
    bool isWorking = false;
    RoutineHandle reaction, iconRoutine;
    Tween iconTween;

    BOOST_DESCRIBE_CLASS(Staff, (Character), (), (),
                         (follow, timeCircle, workAnim, idles, speedBooster, wrongActionTransform, wrongActionGroup,
                          wrongActionImage, wrongOrderImage, _talkContent, _collider2D, noRoomSprite, fullHandSprite,
                          coolDownSprite))
};

}  // namespace velmora
