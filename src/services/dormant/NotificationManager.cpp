/*
 * Decides at start between opening the high scores and booking the daily reminder; a tapped new
 * notification ends the start before anything is booked.
 */
#include "services/dormant/NotificationManager.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/NotificationService.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {

void NotificationManager::OnStart() {
    NotificationService& service = AppService<NotificationService>();
    service.CancelAllDisplayed();
    if (service.IsOpenedByNewNotification()) {
        Scenes::Load(std::string(kScene));
        return;
    }
    if (PlayerPrefs::GetString(kSwitchKey) == "false") return;
    service.Initialize({{std::string(kChannelId), "Daily Reminders", "Get daily updates to see anything you missed."}});
    // Comes before the booking, so repeated starts leave one reminder instead of one per start.
    service.CancelAllScheduled();
    BookReminder();
}

void NotificationManager::BookReminder() {
    NotificationService& service = AppService<NotificationService>();
    std::optional<GameNotification> reminder = service.CreateNotification();
    if (!reminder) return;
    const DateTime now = TimeManager::GetNow();
    DateTime at = now.Date().AddHours(kHour).AddMinutes(kMinute);
    // A start at 09:00 books today at 10:30. At 10:30 sharp or later that moment is no longer
    // ahead, so the reminder moves to tomorrow.
    if (at <= now) at = at.AddDays(1);
    reminder->title = "We Miss You!";
    reminder->body = "Come Back! Come Back! Come Back!";
    reminder->group = kChannelId;
    reminder->deliveryTime = at;
    reminder->smallIcon = "notify_icon_small";
    reminder->largeIcon = "notify_icon_large";
    service.Schedule(*reminder);
}

}  // namespace velmora
