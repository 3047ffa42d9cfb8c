/*
 * Writes each analytics call to one log in the user folder, tagged "event" or "property" so that
 * both kinds can share it.
 */
#pragma once

#include "platform/AnalyticsService.h"
#include "platform/desktop/JsonLinesLog.h"

namespace velmora {

/// Notes events and user properties in the user folder, and sends nothing anywhere.
class DesktopAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    DesktopAnalytics(const std::filesystem::path& userFolder, const WallClock& clock)
        : log(userFolder / kFileName, clock) {}

    TaskOf<DependencyStatus> CheckDependencies() override { co_return DependencyStatus::Available; }

    void LogEvent(const AnalyticsEvent& event) override { log.Write("event", event); }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        // The one-entry map makes the property's name the key of the record: name "level" with
        // value "3" goes in as level = 3.
        log.Write("property", std::map<std::string, std::string_view>{{std::string(name), value}});
    }

private:
    JsonLinesLog log;
};

}  // namespace velmora
