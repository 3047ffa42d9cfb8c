#pragma once

#include "engine/core/Event.h"
#include "platform/DateTime.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// The clock of every real-time timer. The first of these components to start in a run of the application tells the
/// day-change handlers how many calendar days have passed since the latest day of a start before: 0 on the same day
/// and the first time, less when the clock was set back.
class TimeManager : public SingletonMonoBehavior<TimeManager> {
public:
    static DateTime GetNow();

    /// `app/` adds them at start-up, in the order in which they are to run.
    static Event<int>& DayChangeHandlers();
    static void DayAfterLastTimePlay(int day);

private:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(TimeManager, (SingletonMonoBehavior<TimeManager>), (), (), ())
};

}  // namespace velmora
