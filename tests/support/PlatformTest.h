#pragma once

#include "platform/ManualClock.h"
#include "support/EngineTest.h"

namespace velmora {

/// An application with the desktop's services, on a user folder of its own and a clock that only the test moves.
class PlatformTest : public EngineTest {
public:
    PlatformTest();
    ~PlatformTest() override;

    /// Quits, and starts a new application on the same folders that much later. Component types and event handlers
    /// have to be added again.
    void Restart(TimeSpan away = {});

    TempFolder userFolder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DateTime(2026, 3, 2, 9));

private:
    void ProvidePlatform();
};

}  // namespace velmora
