/*
 * Checks the analytics service at intervals until it is available, then opens the gate that
 * `AnalyticHelper` tests and starts a fetch of the remote configuration. Pausing or quitting sends
 * the `max_level` property, which needs a loaded save and that same open gate.
 */
#include "services/analytics/FirebaseManager.h"

#include "data/UserDataManager.h"
#include "engine/core/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/utilities/FunctionHelper.h"
#include "shell/utilities/Yielders.h"

namespace velmora {
namespace {

constexpr float kCheckInterval = 10;

void ReportMaxLevel() {
    // On the title screen there is no save to read yet.
    if (!UserDataManager::IsLoaded()) return;
    AnalyticHelper::SetUserProperty("max_level", std::to_string(AnalyticHelper::MissionNumber()));
}

}  // namespace

void FirebaseManager::OnStart() {
    StartOnObject(CheckUntilReady());
}

void FirebaseManager::OnAppPause(bool isPaused) {
    if (isPaused) ReportMaxLevel();
}

void FirebaseManager::OnAppQuit() {
    ReportMaxLevel();
}

Task FirebaseManager::CheckUntilReady() {
    while (!isFirebaseInitialized) {
        StartTask(CheckDependencies());  // Not awaited: a check that hangs must not hold up the next.
        co_await Yielders::Get(kCheckInterval);
    }
}

Task FirebaseManager::CheckDependencies() {
    dependencyStatus = co_await AppService<AnalyticsService>().CheckDependencies();
    // The flag stays false on this path, so the loop in `CheckUntilReady` starts another check
    // after its wait.
    if (dependencyStatus != DependencyStatus::Available) {
        Log::Error("the analytics service is unavailable: status {}", static_cast<int>(dependencyStatus));
        co_return;
    }
    // Not awaited, so analytics opens without waiting for the remote values, which may arrive
    // later or not at all.
    StartTask(FetchRemoteValues());
    isFirebaseInitialized = true;
}

Task FirebaseManager::FetchRemoteValues() {
    RemoteConfigService& remote = AppService<RemoteConfigService>();
    const FetchInfo info = co_await remote.Fetch();
    if (info.status == FetchInfo::Status::Success) {
        // Follows a successful fetch only; a throttled or failed one skips this step.
        remote.Activate();
        FunctionHelper::ShowDebug(
            fmt::format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToString()));
    } else if (info.status == FetchInfo::Status::Throttled) {
        FunctionHelper::ShowDebug("Fetch throttled until " + info.throttledUntil.ToString());
    }
}

}  // namespace velmora
