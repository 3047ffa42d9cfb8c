#pragma once

#include "engine/core/Math.h"
#include "level/timers/TimeCounterObject.h"

namespace velmora {

class Image;

/// A progress ring that follows an object of the world. It shows only while it counts.
class TimeCircle : public TimeCounterObject {
public:
    /// Without a follower it keeps the one it had.
    void Initialize(float duration, SceneObject* follower, Action onComplete, Action onSuspend,
                    CountDirection direction);
    void Run() override;
    void SetOffset(Vec2 value);
    void ResetCounter() { timeCounter.Reset(); }

    Ref<SceneObject> root;
    Ref<Image> imgCountDown;
    /// Shown while the work booster halves the time.
    OptionalRef<SceneObject> boostMark;

private:
    void OnLateFrame() override;
    void StepCallBack(float value, float percent) override;
    void OnComplete() override;
    void OnSuspend(float remain) override;
    void Follow();

    Action onCompleteEvent;
    Action onSuspendEvent;
    Ref<SceneObject> _follower;
    Vec2 offset{0};

    BOOST_DESCRIBE_CLASS(TimeCircle, (TimeCounterObject), (root, imgCountDown, boostMark), (), ())
};

}  // namespace velmora
