/*
 * Books two series of phone reminders when the game first loses focus, and withdraws old ones when
 * the component is created. Both series pass through `SendNotification`, which also notes the day
 * of the year of each booking in `listDayOfYearShowed12pm`. The daily series reads that list to
 * keep clear of noon on a day that already has a reminder, so the offline series has to be booked
 * first. Once `isPushedNotify` is set, later focus changes book nothing more.
 */
#include "services/notifications/NotificationController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/NotificationService.h"
#include "services/settings/UI_Setting.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"

namespace velmora {
namespace {

constexpr int kNoon = 12;
constexpr int kEvening = 21;

NotificationService& Manager() {
    return AppService<NotificationService>();
}

/// Which reminder says what is no part of play, so it draws on a generator of its own.
Random& Draw() {
    // Seeded from the clock at the first call and kept for the run, so later draws continue one
    // sequence.
    static Random random(static_cast<uint64_t>(TimeManager::GetNow().Ticks()));
    return random;
}

DateTime AtHour(DateTime day, int hour) {
    return day.Date().AddHours(hour);
}

}  // namespace

void NotificationController::OnCreate() {
    if (_contentDatasOffline.empty() || _contentDatasDaily.empty()) {
        Log::Error("NotificationController needs texts for both kinds of reminder");
    }
    ResetAndInitManager();
}

void NotificationController::ResetAndInitManager() {
    NotificationService& manager = Manager();
    manager.Initialize({{std::string(ChannelOfflineId), "Offline Channel", "Offline notifications"},
                        {std::string(dailyChannelId), "Daily Channel", "Daily notifications"}});
    // The player is back: what was booked to call them back is withdrawn, and the next absence books afresh.
    manager.CancelAllScheduled();
    if (const auto last = manager.LastDeliveredId()) manager.Dismiss(*last);
}

void NotificationController::OnAppFocus(bool hasFocus) {
    if (hasFocus || isPushedNotify) return;
    // `PushNorificationOffline` takes a remainder by the number of texts and
    // `PushNotificationDaily` draws an index below it, so neither can run on an empty list.
    if (_contentDatasOffline.empty() || _contentDatasDaily.empty()) return;
    if (!UI_Setting::IsNotifyOn()) return;  // Switched off: nothing is booked, and a later absence asks again.
    isPushedNotify = true;
    PushNorificationOffline();
    PushNotificationDaily();
}

void NotificationController::PushNorificationOffline() {
    const DateTime today = TimeManager::GetNow();
    const std::string title = Localized("notify_offline_title");
    size_t i = 0;
    for (const int days : kOfflineDays) {
        // Walks the texts in order and wraps round: two texts serve the five days as 0, 1, 0, 1,
        // 0.
        const auto& body = _contentDatasOffline[i % _contentDatasOffline.size()].content;
        SendNotification(title, Localized(body), AtHour(today.AddDays(days), kNoon), std::nullopt, false,
                         ChannelOfflineId, "", GetRandomIcon());
        ++i;
    }
}

void NotificationController::PushNotificationDaily() {
    const DateTime today = TimeManager::GetNow();
    const std::string title = Localized("notify_daily_title");
    for (int days = 1; days <= kDailyDays; ++days) {
        const DateTime day = today.AddDays(days);
        // Booked on day 100, the offline series takes days 105, 107, 110, 115 and 130. The daily
        // series covers 101 to 106, so 105 moves to 21:00 and the other five stay at noon.
        const bool taken = std::ranges::find(listDayOfYearShowed12pm, day.DayOfYear()) != listDayOfYearShowed12pm.end();
        const auto& body = _contentDatasDaily[Draw().Range(0, static_cast<int>(_contentDatasDaily.size()))].content;
        SendNotification(title, Localized(body), AtHour(day, taken ? kEvening : kNoon), std::nullopt, false,
                         dailyChannelId, "", GetRandomIcon());
    }
}

void NotificationController::SendNotification(std::string_view title, std::string_view body, DateTime deliveryTime,
                                              std::optional<int> customId, bool reschedule, std::string_view channelId,
                                              std::string_view smallIcon, std::string_view largeIcon) {
    NotificationService& manager = Manager();
    std::optional<GameNotification> notification = manager.CreateNotification();
    if (!notification) {
        Log::Warning("no reminder could be made for {}", deliveryTime.ToString());
        return;
    }
    if (customId) notification->id = customId;
    // Noted only once a notification exists, so a day whose reminder could not be made stays free.
    listDayOfYearShowed12pm.push_back(deliveryTime.DayOfYear());
    notification->title = title;
    notification->body = body;
    notification->group = channelId.empty() ? ChannelOfflineId : channelId;
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    notification->reschedule = reschedule;
    manager.Schedule(*notification);
}

std::string_view NotificationController::GetRandomIcon() {
    return Draw().Range(0, 2) == 0 ? icon_1 : icon_0;
}

}  // namespace velmora
