/*
 * Shows a countdown as a filling ring that follows an object. Initialize stores the callbacks and
 * the object, Run shows the ring, and completing or suspending hides it before calling back.
 */
#include "level/timers/TimeCircle.h"

#include "data/GameDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

namespace velmora {

void TimeCircle::Initialize(float duration, SceneObject* follower, Action onComplete, Action onSuspend,
                            CountDirection direction) {
    Initialized(duration, kTag, direction);
    onCompleteEvent = std::move(onComplete);
    // A pooled ring must not call its last user.
    onSuspendEvent = std::move(onSuspend);
    // A null follower leaves the previous one in place.
    if (follower) _follower = follower;
    // The offset goes back to zero, so a caller who wants another sets it after Initialize.
    SetOffset(Vec2(0));
}

void TimeCircle::Run() {
    imgCountDown->fillAmount = timeCounter.GetCountDirection() == CountDirection::MaxToMin ? 1 : 0;
    const auto data = GameDataManager::Instance();
    if (boostMark) boostMark->SetActive(data && data->IsBoosterUsing(BoosterType::SuperStation));
    root->SetActive(true);
    TimeCounterObject::Run();
}

void TimeCircle::SetOffset(Vec2 value) {
    offset = value;
    Follow();
}

void TimeCircle::OnLateFrame() {
    if (root->IsActive()) Follow();
}

void TimeCircle::StepCallBack(float /*value*/, float percent) {
    imgCountDown->fillAmount = std::clamp(percent, 0.0f, 1.0f);
}

void TimeCircle::OnComplete() {
    // Hidden before the callback, which may start the ring again; hiding afterwards would undo
    // that.
    root->SetActive(false);
    // The copy keeps the action alive if the callback sets up this ring anew and so replaces
    // onCompleteEvent.
    if (const Action onComplete = onCompleteEvent) onComplete();
}

void TimeCircle::OnSuspend(float /*remain*/) {
    root->SetActive(false);
    if (const Action onSuspend = onSuspendEvent) onSuspend();
}

void TimeCircle::Follow() {
    if (_follower) Object().SetWorldPosition(_follower->WorldPosition() + offset);
}

}  // namespace velmora
