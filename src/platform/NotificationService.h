#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace velmora {

struct NotificationChannel {
    std::string id, name, description;
};
BOOST_DESCRIBE_STRUCT(NotificationChannel, (), (id, name, description))

/// One reminder as the phone shows it.
struct GameNotification {
    std::optional<int> id;
    std::string title, body, group;
    /// Device local time.
    DateTime deliveryTime;
    std::string smallIcon, largeIcon;
    bool reschedule = false;
};
BOOST_DESCRIBE_STRUCT(GameNotification, (), (id, title, body, group, deliveryTime, smallIcon, largeIcon, reschedule))

/// The phone's local notifications: reminders booked for later, shown even while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    /// A blank notification to fill in; empty when the service cannot make one.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    virtual void Schedule(const GameNotification& notification) = 0;
    /// Withdraws every reminder that is booked and not yet shown.
    virtual void CancelAllScheduled() = 0;
    /// Takes away every reminder that the phone shows now.
    virtual void CancelAllDisplayed() = 0;
    /// The game was opened by a tap on a reminder that it had not been opened by before.
    virtual bool IsOpenedByNewNotification() const = 0;
    /// The id of the last reminder the player was shown, when it had one.
    virtual std::optional<int> LastDeliveredId() const = 0;
    virtual void Dismiss(int id) = 0;
};

}  // namespace velmora
