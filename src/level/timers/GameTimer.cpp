/*
 * Counts the level down and passes each step to listeners, the text and the bar. Once time is up,
 * it clears the guests and then tells the map.
 */
#include "level/timers/GameTimer.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"

namespace velmora {

void GameTimer::Initialized(float duration) {
    TimeCounterObject::Initialized(duration, kTag, CountDirection::MaxToMin);
    // SecondsLeft gives the full time from here on, before any step.
    timeCounter.counter = duration;
    stepCallbackEvent.Clear();
    ShowTime(duration);
}

float GameTimer::SecondsLeft() const {
    return std::max(timeCounter.counter, 0.0f);
}

void GameTimer::StepCallBack(float value, float percent) {
    stepCallbackEvent.Raise(value);
    ShowTime(value);
    timerBg->fillAmount = std::max(percent, 0.0f);
}

void GameTimer::OnComplete() {
    const auto map = MapController::Instance();
    GuestFactory::Instance()->DeSpawnAll(map->despawnNodeId, false);
    map->GameTimerDone();
}

void GameTimer::ShowTime(float seconds) {
    const int whole = std::max(static_cast<int>(seconds), 0);
    // 75.9 seconds are cut to 75 and shown as 1:15; the text is set only when the whole second
    // changes.
    if (std::exchange(shownSeconds, whole) != whole) txtTime->SetText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

}  // namespace velmora
