/*
 * Checks what NotificationManager books as it starts, by reading the file in which the desktop
 * service keeps its bookings. Each test books another reminder beforehand, to see whether the
 * start replaces it or leaves it. The switch is a stored preference and has to be set before the
 * component is made.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "platform/desktop/DesktopNotifications.h"
#include "services/dormant/NotificationManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

class NotificationManagerTest : public PlatformTest {
public:
    NotificationManagerTest() { Register<NotificationManager>(); }

    /// The delivery times of what is booked once the component has started.
    std::vector<DateTime> BookedAfterStart() {
        Make(R"({"NotificationManager": {}})");
        Play(0.1f);
        std::ifstream file(userFolder.Path() / DesktopNotifications::kFileName);
        std::vector<DateTime> times;
        // Parsing throws on an empty or unreadable file, so a booking that was never written fails
        // the test instead of looking like an empty list.
        const nlohmann::json booked = nlohmann::json::parse(file);
        for (const auto& entry : booked["scheduled"]) {
            EXPECT_EQ(entry["title"], "We Miss You!");
            times.push_back(*DateTime::Parse(entry["deliveryTime"].get<std::string>()));
        }
        return times;
    }
};

TEST_F(NotificationManagerTest, BooksTheNextHalfPastTenInPlaceOfEveryOtherReminder) {
    struct Case {
        DateTime now;
        std::string_view switchText;
        DateTime booked;
    };
    // An empty switch counts as on. At exactly 10:30 today's time is already past, so the booking
    // moves to the next day, as it does at 23:00.
    const Case cases[] = {
        {{2026, 3, 2, 9}, "", {2026, 3, 2, 10, 30}},
        {{2026, 3, 2, 10, 30}, "", {2026, 3, 3, 10, 30}},
        {{2026, 3, 2, 23}, "true", {2026, 3, 3, 10, 30}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.now.ToString());
        // Each case gets a fresh app, so the component type is registered again. Clock, switch and
        // old booking must be in place before BookedAfterStart makes the component.
        Restart();
        Register<NotificationManager>();
        clock->Set(each.now);
        PlayerPrefs::SetString(NotificationManager::kSwitchKey, each.switchText);
        AppService<NotificationService>().Schedule({.title = "booked before"});
        // Exactly one time is expected: an old booking that survived would be a second entry and
        // would also fail the check of the title.
        EXPECT_THAT(BookedAfterStart(), testing::ElementsAre(each.booked));
    }
}

TEST_F(NotificationManagerTest, BooksNothingWhenSwitchedOff) {
    AppService<NotificationService>().Schedule({.title = "booked before"});
    // Switched off, the manager skips the clearing as well as the booking, so the one entry
    // counted below is the earlier reminder.
    PlayerPrefs::SetString(NotificationManager::kSwitchKey, "false");
    Make(R"({"NotificationManager": {}})");
    Play(0.1f);
    std::ifstream file(userFolder.Path() / DesktopNotifications::kFileName);
    EXPECT_EQ(nlohmann::json::parse(file)["scheduled"].size(), 1u) << "what was booked stays";
}

}  // namespace
}  // namespace velmora
