#include "shell/clock/TimeManager.h"

#include <algorithm>
#include <utility>

#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"

namespace velmora {
namespace {

constexpr std::string_view kLastStartKey = "KEY_TIME_MANAGER_SAVE_DAY";

struct DayChange {
    Event<int> handlers;
    bool counted = false;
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
    // The game scene, and this component with it, comes again at every move to another hotel: only the first of a
    // run is a start of the application.
    if (std::exchange(AppState<DayChange>().counted, true)) return;
    const DateTime now = GetNow();
    const DateTime last = PlayerPrefs::HasKey(kLastStartKey) ? PlayerPrefsX::GetDateTime(kLastStartKey) : now;

    // Counted from the latest day of a start before, which a clock set back does not move: setting the clock right
    // again brings no day that the real ones did not.
    const int days = (now.Date() - last.Date()).Days();
    // In one transaction, so that a kill cannot make the same days count twice.
    AppService<SaveStore>().Transact([&] {
        DayAfterLastTimePlay(days);
        PlayerPrefsX::SetDateTime(kLastStartKey, std::max(now, last));
    });
}

}  // namespace velmora
