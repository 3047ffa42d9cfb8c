#pragma once

#include "platform/WallClock.h"

namespace velmora {

/// The operating system's clock, in its time zone.
class SystemClock : public WallClock {
public:
    DateTime Now() const override { return DateTime::FromInstant(std::chrono::system_clock::now()); }
};

}  // namespace velmora
