#include "app/Bindings.h"

#include "app/DayChangeHandlers.h"
#include "app/GameScreens.h"
#include "data/UserDataEvents.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Application.h"
#include "services/analytics/AnalyticHelper.h"

namespace velmora {
namespace {

void BindAnalytics() {
    UserDataEvents& events = AppState<UserDataEvents>();
    events.onLogEvent.Add(nullptr, [](std::string_view name) { AnalyticHelper::LogEvent(name); });
    events.onLogCurrencyEvent.Add(nullptr, [](std::string_view name, std::string_view source, int amount) {
        AnalyticHelper::LogEvent(name, "source", source, "amount", amount);
    });
}

}  // namespace

void BindFloors() {
    AddDayChangeHandlers();
    BindAnalytics();
    Application::Current().Provide<LevelScreens>(std::make_shared<GameScreens>());
    AppState<UserDataEvents>().onInfiniteLives.Add(
        nullptr, [](int minutes) { LivesManager::Instance()->GiveInifinite(minutes); });
}

}  // namespace velmora
