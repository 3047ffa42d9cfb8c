#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "platform/DateTime.h"

namespace velmora {

struct FetchInfo {
    enum class Status { Success, Failure, Throttled };

    Status status = Status::Failure;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Tuning values that can change without a new build. It has no defaults and keeps nothing between runs.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Always asks the source. What it brings is not seen until `Activate`.
    virtual TaskOf<FetchInfo> Fetch() = 0;
    virtual void Activate() = 0;

    /// The active value as text, valid until the next `Activate`.
    virtual std::optional<std::string_view> Find(std::string_view key) const = 0;
};

}  // namespace velmora
