#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "engine/async/Task.h"

namespace velmora {

class JsonWriter;

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

struct AnalyticsParameter {
    std::string_view name;
    std::variant<std::string_view, int64_t, double> value;
};

/// Its texts last only for the call that it is passed to.
struct AnalyticsEvent {
    std::string_view name;
    std::span<const AnalyticsParameter> parameters;
};

/// As `{"name": ..., "params": {...}}`.
void WriteValue(JsonWriter& out, const AnalyticsEvent& event);

/// Takes reports of what the player does.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether the device has what analytics and remote configuration need.
    virtual TaskOf<DependencyStatus> CheckDependencies() = 0;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace velmora
