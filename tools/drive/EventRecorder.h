#pragma once

#include "engine/assets/Write.h"
#include "platform/AnalyticsService.h"

namespace velmora {

struct RecordedEvent {
    std::string name;
    std::string json;
};

/// Stands in front of the game's analytics service and keeps a copy of each event.
class EventRecorder : public AnalyticsService {
public:
    EventRecorder(AnalyticsService& service, std::vector<RecordedEvent>& events) : service(service), events(events) {}

    TaskOf<DependencyStatus> CheckDependencies() override { return service.CheckDependencies(); }

    void LogEvent(const AnalyticsEvent& event) override {
        events.push_back({std::string(event.name), ToJson(event)});
        service.LogEvent(event);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        service.SetUserProperty(name, value);
    }

private:
    AnalyticsService& service;
    std::vector<RecordedEvent>& events;
};

}  // namespace velmora
