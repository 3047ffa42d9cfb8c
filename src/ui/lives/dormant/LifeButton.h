#pragma once

#include <optional>
#include <stop_token>

#include "data/lives/LivesManager.h"

namespace velmora {

/// Waits for the lives to be ready and then holds a way to cancel its work, of which it has none.
class LifeButton : public Component {
public:
    static constexpr int DEFAULT_COST_REFILL = 50;

private:
    void OnStart() override { StartTask(Initialize()); }
    void OnDestroy() override {
        if (_cancellationTokenSource) _cancellationTokenSource->request_stop();
    }

    Task Initialize() {
        co_await Until([] { return LivesManager::Instance() && LivesManager::Instance()->IsInitialized(); });
        _cancellationTokenSource.emplace();
    }

    std::optional<std::stop_source> _cancellationTokenSource;

    BOOST_DESCRIBE_CLASS(LifeButton, (Component), (), (), ())
};

}  // namespace velmora
