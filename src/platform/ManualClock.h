#pragma once

#include "platform/WallClock.h"

namespace velmora {

/// A clock that moves only when told to, for the driver and for tests.
class ManualClock : public WallClock {
public:
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Set(DateTime time) { now = time; }
    void Advance(TimeSpan span) { now = now + span; }

private:
    DateTime now;
};

}  // namespace velmora
