#include "shell/clock/TimeManager.h"

#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"

namespace velmora {
namespace {

constexpr std::string_view kLastStartKey = "KEY_TIME_MANAGER_SAVE_DAY";

struct DayChange {
    Event<int> handlers;
};

}  // namespace

DateTime TimeManager::GetNow() {
    return AppService<WallClock>().Now();
}

Event<int>& TimeManager::DayChangeHandlers() {
    return AppState<DayChange>().handlers;
}

void TimeManager::DayAfterLastTimePlay(int day) {
    DayChangeHandlers().Raise(day);
}

void TimeManager::OnStart() {
    const DateTime now = GetNow();
    const DateTime last = PlayerPrefs::HasKey(kLastStartKey) ? PlayerPrefsX::GetDateTime(kLastStartKey) : now;

    // In one transaction, so that a kill cannot make the same days count twice.
    AppService<SaveStore>().Transact([&] {
        DayAfterLastTimePlay((now.Date() - last.Date()).Days());
        PlayerPrefsX::SetDateTime(kLastStartKey, now);
    });
}

}  // namespace velmora
