#pragma once

#include "data/tables/GuestTimerSprite.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "level/guests/GuestTimerType.h"
#include "level/timers/TimeCounter.h"

namespace velmora {

class CanvasGroup;
class Image;
class OrderObject;

BOOST_DEFINE_ENUM_CLASS(PatiencePhase, Green, Yellow, Red)

/// The bubble that shows a guest's order and counts its patience down through green, yellow and red. Leaving green
/// costs the like, each change of colour costs coins, and the end of red is a missed order.
class GuestTimer : public Component {
public:
    /// From now on it hangs on `follower`. `onSuspend` is told whether the guest still gives a like.
    void Initialized(SceneObject& follower, Action onComplete, std::function<void(bool)> onSuspend);

    /// Always starts afresh. The bonus lengthens only the green phase.
    void Run(float duration, int orderId, GuestTimerType type, float timeBonus);
    void Rerun() { Run(_totalDuration, _orderId, timerType, 0); }
    /// Reports the like, then hands `value` the coins to take off the payment.
    void Stop(const std::function<void(int)>& value, bool disableLike);
    /// Stops and hides it, reporting nothing.
    void ResetTime();

    void SetToFull();
    void AddTimeCounter(float time) { _timeCounter.AddTime(time); }
    void SetOrderLayer(int order);
    bool IsRunning() const { return _timeCounter.IsRunning(); }
    void Pause(bool isPause) { _timeCounter.Pause(isPause); }

    // What a player sees of it

    bool IsShown() const;
    bool IsBroken() const;
    GuestTimerType Type() const { return timerType; }
    /// Readable only on a full bubble.
    int OrderId() const { return _orderId; }
    PatiencePhase Phase() const { return phase; }
    /// The share of the present phase that is left.
    float Remaining() const;

    /// Raised as the yellow and the red phase begin.
    Event<> onSad, onAngry;

private:
    void CountPhase(PatiencePhase next, float seconds, void (GuestTimer::*onEnd)());
    void StepCallBack(float value, float percent);
    void OnHappyComplete();
    void OnSadComplete();
    void OnAngryComplete();
    void OnSuspend(float remain);
    Task ShowBroken();
    void Hide();

    Ref<SceneObject> rootObj, flickObj, breakObject;
    Ref<Image> imgBg, imgCountDown, flickBg, flickCountDown;
    Ref<CanvasGroup> orderContainer;
    Ref<OrderObject> orderObject;
    Asset<GuestTimerSprite> timerSprite;
    /// Whatever order it is given, it stays in front of people and scenery.
    int lowestOrder = 0;
    /// Seconds for which the broken look stays.
    float breakTime = 1;

    GuestTimerType timerType = GuestTimerType::Full;
    TimeCounter _timeCounter;
    PatiencePhase phase = PatiencePhase::Green;
    int _orderId = 0;
    float _totalDuration = 0;
    float _happyDuration = 0, _sadDuration = 0, _angryDuration = 0;
    bool _isLike = true;
    Action _completeEvent;
    std::function<void(bool)> _suspendEvent;
    int _decreaseValue = 0;
    Tween _tweenPopUpOrder, iconFade;

    BOOST_DESCRIBE_CLASS(GuestTimer, (Component), (), (),
                         (rootObj, flickObj, breakObject, imgBg, imgCountDown, flickBg, flickCountDown, orderContainer,
                          orderObject, timerSprite, lowestOrder, breakTime))
};

}  // namespace velmora
