#pragma once

#include "engine/core/Event.h"
#include "level/timers/TimeCounterObject.h"

namespace velmora {

class Image;
class Text;

/// The level clock, with its text and its bar on the HUD. When it runs out, every guest is sent away.
class GameTimer : public TimeCounterObject {
public:
    /// Also drops the step listeners.
    void Initialized(float duration);
    float SecondsLeft() const;

    /// With the seconds left.
    Event<float> stepCallbackEvent;

private:
    void StepCallBack(float value, float percent) override;
    void OnComplete() override;
    void ShowTime(float seconds);

    Ref<Text> txtTime;
    Ref<Image> timerBg;
    int shownSeconds = -1;

    BOOST_DESCRIBE_CLASS(GameTimer, (TimeCounterObject), (), (), (txtTime, timerBg))
};

}  // namespace velmora
