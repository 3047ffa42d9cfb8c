/*
 * Checks what the game asks of the social kit, the rating prompt and the notification service, by
 * reading the notes that their desktop versions leave in the user folder. Noted lists what a
 * service was asked to do, in order, while Booked shows the reminders now waiting. Reminders are
 * booked when the game is suspended and withdrawn when it starts again, so the tests look at the
 * file around those two moments.
 */
#include <fstream>

#include "data/UserDataManager.h"
#include "drive/Command.h"
#include "game_support/GameTest.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSocial.h"
#include "services/settings/UI_Setting.h"
#include "services/social/InAppReviewManager.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefsX.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RemindersTest : public GameTest {
public:
    /// The first key of each line of a desktop service's notes.
    std::vector<std::string> Noted(const char* fileName) {
        std::vector<std::string> kinds;
        std::ifstream file(userFolder.Path() / fileName);
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::parse(line);
            // The time is left out because it differs from run to run; what remains names the
            // call.
            for (const auto& [key, value] : entry.items()) {
                if (key != "time") kinds.push_back(key);
            }
        }
        return kinds;
    }

    /// The booked reminders as "GROUP +DAYS HH:MM", counted from today.
    std::vector<std::string> Booked() {
        std::ifstream file(userFolder.Path() / DesktopNotifications::kFileName);
        // The file must exist by now, as parsing an empty stream throws. No reminders means an
        // empty "scheduled", not an absent file.
        const Json booked = Json::parse(file);
        const DateTime today = TimeManager::GetNow().Date();
        std::vector<std::string> found;
        for (const auto& entry : booked["scheduled"]) {
            const DateTime when = *DateTime::Parse(entry["deliveryTime"].get<std::string>());
            EXPECT_FALSE(entry["body"].get<std::string>().empty());
            // Days are counted between two dates without their time, so the hour at which the test
            // runs does not matter. A time of 1260 minutes is shown as 21:00.
            const int minutes = static_cast<int>(when.TimeOfDay().TotalMinutes());
            found.push_back(fmt::format("{} +{} {:02}:{:02}", entry["group"].get<std::string>(),
                                        (when.Date() - today).Days(), minutes / 60, minutes % 60));
        }
        return found;
    }
};

TEST_F(RemindersTest, TheSocialKitStartsAtTheTitleAndCountsTheStart) {
    Drive("until scene Start");
    EXPECT_THAT(Noted(DesktopSocial::kFileName), ElementsAre("init", "activateApp"));
}

TEST_F(RemindersTest, TheRatingPromptIsAskedAfterTheThirdOfTheFirstHotelAndEveryTenth) {
    Drive("fixture");
    struct Case {
        int hotel, passed;
        bool asks;
    };
    int launches = 0;
    // Three passed levels ask in hotel 0 but not in hotel 1, while 10 and 20 ask in either. The
    // cases that must not ask stand between the others, so that a stray prompt shows up at once.
    for (const auto [hotel, passed, asks] : {Case{0, 3, true}, Case{1, 3, false}, Case{0, 2, false}, Case{0, 10, true},
                                             Case{1, 20, true}, Case{2, 11, false}}) {
        UserDataManager::SetCurrentLocation(0, hotel);
        UserDataManager::SetCurrentLevel(passed);
        InAppReviewManager::Instance()->LogShowReview();
        Drive("wait 0.1");
        if (asks) ++launches;
        // The notes pile up over the loop, and a prompt adds two of them, a request and a launch.
        // After the second case there are still 2, after the fourth 4.
        EXPECT_THAT(Noted(DesktopReview::kFileName), SizeIs(2 * launches)) << "hotel " << hotel << " passed " << passed;
    }
    EXPECT_THAT(Noted(DesktopReview::kFileName),
                ElementsAre("request", "launch", "request", "launch", "request", "launch"));
}

TEST_F(RemindersTest, LeavingTheGameBooksTheRemindersOnceAndTheNextRunReplacesThem) {
    Drive("until scene Start");
    EXPECT_THAT(Booked(), IsEmpty());

    Drive("suspend 1");
    // Five reminders of one group and six of the other. All are for noon but the daily one of the
    // fifth day, which comes at 21:00.
    const auto first =
        ElementsAre("offline_channel0 +5 12:00", "offline_channel0 +7 12:00", "offline_channel0 +10 12:00",
                    "offline_channel0 +15 12:00", "offline_channel0 +30 12:00", "dailyChannelId1 +1 12:00",
                    "dailyChannelId1 +2 12:00", "dailyChannelId1 +3 12:00", "dailyChannelId1 +4 12:00",
                    "dailyChannelId1 +5 21:00", "dailyChannelId1 +6 12:00");
    EXPECT_THAT(Booked(), first);
    // A second absence must leave the same eleven, not add another eleven to them.
    Drive("suspend 1");
    EXPECT_THAT(Booked(), first);

    // Back in the game, the reminders of the run before are withdrawn; the next absence books them afresh.
    Drive("restart\n until scene Start");
    EXPECT_THAT(Booked(), IsEmpty());
    Drive("suspend 1");
    EXPECT_THAT(Booked(), SizeIs(11));
}

TEST_F(RemindersTest, WithTheSwitchOffNoReminderIsBooked) {
    Drive("until scene Start");
    // The preference is written directly, without the settings screen, and is read when the game
    // is next suspended.
    PlayerPrefsX::SetBool(UI_Setting::KEY_UI_SETTING_ENABLE_NOTIFY, false);
    Drive("suspend 1");
    EXPECT_THAT(Booked(), IsEmpty());

    // Switched on again, it takes effect at the next suspension, with no restart between.
    PlayerPrefsX::SetBool(UI_Setting::KEY_UI_SETTING_ENABLE_NOTIFY, true);
    Drive("suspend 1");
    EXPECT_THAT(Booked(), SizeIs(11));
}

}  // namespace
}  // namespace velmora
