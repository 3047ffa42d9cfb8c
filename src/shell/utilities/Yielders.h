#pragma once

#include <map>

#include "engine/async/Wait.h"
#include "engine/core/Application.h"

namespace velmora {

/// Shared waits, one for each length: `co_await Yielders::Get(0.5f)` is `co_await Seconds(0.5f)`.
class Yielders {
public:
    /// Any number of tasks may await it at once; each counts from its own start.
    struct Interval {
        float seconds = 0;

        Seconds operator co_await() const { return Seconds(seconds); }
    };

    static const Interval& Get(float seconds) {
        return AppState<Yielders>()._timeInterval.try_emplace(seconds, Interval{seconds}).first->second;
    }

private:
    std::map<float, Interval> _timeInterval;
};

}  // namespace velmora
