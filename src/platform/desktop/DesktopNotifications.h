#pragma once

#include <filesystem>

#include "platform/NotificationService.h"

namespace velmora {

/// What the desktop's file holds.
struct BookedReminders {
    std::vector<NotificationChannel> channels;
    std::vector<GameNotification> scheduled;
};
BOOST_DESCRIBE_STRUCT(BookedReminders, (), (channels, scheduled))

/// Keeps the booked reminders in a file of the user folder, as a phone keeps them after the game has closed, and
/// shows none of them. The file always holds what is booked now: a withdrawal empties it.
class DesktopNotifications : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit DesktopNotifications(const std::filesystem::path& userFolder) : path(userFolder / kFileName) {}

    void Initialize(const std::vector<NotificationChannel>& list) override;
    std::optional<GameNotification> CreateNotification() override { return GameNotification{}; }
    void Schedule(const GameNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}
    bool IsOpenedByNewNotification() const override { return false; }
    std::optional<int> LastDeliveredId() const override { return std::nullopt; }
    void Dismiss(int /*id*/) override {}

private:
    void Save() const;

    const std::filesystem::path path;
    BookedReminders booked;
};

}  // namespace velmora
