/*
 * Sends events and user properties to `AnalyticsService`, provided `FirebaseManager` exists and
 * has finished its check. The overloads with parameters only pack their arguments into a list and
 * meet in `Send`, while the plain one talks to the service itself. Events go out through
 * `Quietly`, which turns an exception into a debug message.
 */
#include "services/analytics/AnalyticHelper.h"

#include "data/UserDataManager.h"
#include "engine/core/Log.h"
#include "platform/AnalyticsService.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/utilities/FunctionHelper.h"

namespace velmora {
namespace {

bool IsReady() {
    const Ref<FirebaseManager> manager = FirebaseManager::Instance();
    return manager && manager->isFirebaseInitialized;
}

/// A failing service must not break off whatever the caller was doing.
template <class Report>
void Quietly(Report report) {
    try {
        report(AppService<AnalyticsService>());
    } catch (const std::exception& error) {
        FunctionHelper::ShowDebug(error.what());
    }
}

void Send(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters) {
    // Limits the log only: an event with three parameters is sent whole, and its first two are
    // written out.
    constexpr size_t kPairsLogged = 2;
    if (!IsReady()) return;
    Quietly([&](AnalyticsService& service) { service.LogEvent({eventName, parameters}); });

    std::string pairs;
    // `first` must not be asked for more than the span holds, hence the minimum: one parameter
    // gives min(1, 2) = 1.
    for (const AnalyticsParameter& parameter : std::span(parameters).first(std::min(parameters.size(), kPairsLogged))) {
        std::visit([&](auto value) { pairs += fmt::format("\nParam: {} | {}", parameter.name, value); },
                   parameter.value);
    }
    Log::Debug("LogEvent: {}{}", eventName, pairs);
}

}  // namespace

void AnalyticHelper::LogEvent(std::string_view eventName) {
    if (!IsReady()) return;
    Quietly([&](AnalyticsService& service) {
        service.LogEvent({eventName, {}});
        // Comes after the event, so an exception from the service's `LogEvent` skips the property
        // too.
        if (eventName.find("click_") != std::string_view::npos) SetUserProperty("last_feature", eventName);
    });
    FunctionHelper::ShowDebug(eventName);
}

void AnalyticHelper::LogEvent(std::string_view eventName, std::string_view paramName, int paramValue) {
    Send(eventName, {{paramName, paramValue}});
}

void AnalyticHelper::LogEvent(std::string_view eventName, std::string_view paramName1, std::string_view paramValue1,
                              std::string_view paramName2, int paramValue2) {
    Send(eventName, {{paramName1, paramValue1}, {paramName2, paramValue2}});
}

void AnalyticHelper::LogEvent(std::string_view eventName, std::string_view paramName1, std::string_view paramValue1,
                              std::string_view paramName2, int paramValue2, std::string_view paramName3,
                              int paramValue3) {
    Send(eventName, {{paramName1, paramValue1}, {paramName2, paramValue2}, {paramName3, paramValue3}});
}

void AnalyticHelper::SetUserProperty(std::string_view name, std::string_view property) {
    if (!IsReady()) return;
    AppService<AnalyticsService>().SetUserProperty(name, property);
    Log::Debug("SetUserProperty_{0}_{1}", name, property);
}

int AnalyticHelper::MissionNumber() {
    // Region 1, location 2 and 15 levels passed give 10000 + 2000 + 15 = 12015. The parts can be
    // told apart only while the location is below 10 and the level below 1000.
    return UserDataManager::GetCurrentRegion() * 10000 + UserDataManager::GetCurrentLocation() * 1000 +
           UserDataManager::GetCurrentLevel();
}

}  // namespace velmora
