/*
 * Keeps channels and reminders in memory and writes the whole set out again after each change.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <fstream>

#include "engine/assets/Write.h"
#include "engine/core/Log.h"

namespace velmora {

void DesktopNotifications::Initialize(const std::vector<NotificationChannel>& list) {
    booked.channels = list;
    Save();
}

void DesktopNotifications::Schedule(const GameNotification& notification) {
    booked.scheduled.push_back(notification);
    Save();
}

void DesktopNotifications::CancelAllScheduled() {
    booked.scheduled.clear();
    Save();
}

void DesktopNotifications::Save() const {
    const auto temporary = std::filesystem::path(path).concat(".new");
    {
        // The inner block closes the stream, and so hands over what it still buffers, before the
        // rename below.
        std::ofstream file(temporary, std::ios::trunc);
        file << ToJson(booked) << '\n';
        if (!file) {
            Log::Warning("the booked reminders could not be written to {}", path.string());
            return;
        }
    }
    // With an error code the rename reports a failure instead of throwing. The change then stays
    // in memory, and the next Save tries to write it again.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) Log::Warning("the booked reminders could not be written to {}: {}", path.string(), error.message());
}

}  // namespace velmora
