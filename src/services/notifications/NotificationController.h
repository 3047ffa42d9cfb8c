#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace velmora {

/// The body of one reminder: a text key.
struct NotificationContentData {
    std::string content;
};
BOOST_DESCRIBE_STRUCT(NotificationContentData, (), (content))

/// Books the reminders on the phone the first time the game leaves the foreground in a run: five for a long absence
/// and one for each of the next six days. The bookings of the run before are withdrawn when this is made, and none
/// are made while the player's notification switch is off.
class NotificationController : public Component {
public:
    static constexpr std::string_view ChannelOfflineId = "offline_channel0";
    static constexpr std::string_view dailyChannelId = "dailyChannelId1";
    static constexpr std::string_view icon_0 = "icon_0";
    static constexpr std::string_view icon_1 = "icon_1";
    /// The days after today on which a long absence is remembered.
    static constexpr int kOfflineDays[] = {5, 7, 10, 15, 30};
    static constexpr int kDailyDays = 6;

    void SendNotification(std::string_view title, std::string_view body, DateTime deliveryTime,
                          std::optional<int> customId, bool reschedule, std::string_view channelId,
                          std::string_view smallIcon, std::string_view largeIcon);
    static std::string_view GetRandomIcon();
    void PushNorificationOffline();
    void PushNotificationDaily();
    void ResetAndInitManager();

private:
    void OnCreate() override;
    void OnAppFocus(bool hasFocus) override;

    std::vector<NotificationContentData> _contentDatasOffline;
    std::vector<NotificationContentData> _contentDatasDaily;
    std::vector<int> listDayOfYearShowed12pm;
    bool isPushedNotify = false;

    BOOST_DESCRIBE_CLASS(NotificationController, (Component), (), (), (_contentDatasOffline, _contentDatasDaily))
};

}  // namespace velmora
