#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The notification kit's own example of a daily reminder, kept beside the game's `NotificationController` and placed
/// in no scene. Started, it clears what the phone shows, follows a tap on a new reminder to the high scores, and else
/// books one "We Miss You!" for the next half past ten, having withdrawn every other booking: placed beside the
/// controller it would undo the controller's reminders.
class NotificationManager : public Component {
public:
    static constexpr std::string_view kChannelId = "notify_daily_reminder";
    /// A preference text; "false" keeps the reminder from being booked.
    static constexpr std::string_view kSwitchKey = "notifications";
    static constexpr std::string_view kScene = "HighScores";
    static constexpr int kHour = 10, kMinute = 30;

private:
    void OnStart() override;
    static void BookReminder();

    BOOST_DESCRIBE_CLASS(NotificationManager, (Component), (), (), ())
};

}  // namespace velmora
