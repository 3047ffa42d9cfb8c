/*
 * Checks when the next hotel is offered and when the badge on the hotel button is shown. Both
 * depend on saved data, so the tests change that data or restart the game later and then look at
 * the open layers.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "lobby/hotels/UI_NewHotelUnlock.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

class HotelsTest : public GameTest {
public:
    static bool IsUnlockOpen() {
        return UICanvasController::Instance()->GetLayer(UICanvasKey::UNLOCK_NEW_HOTEL_POPUP) != nullptr;
    }

    // Changes a copy and stores it again; the hotel must exist, as the result of the lookup is
    // used unchecked.
    static void Relock(int id) {
        Hotel hotel = *UserDataManager::GetHotelById(id);
        hotel.unlock = false;
        UserDataManager::UpdateHotel(hotel);
    }

    static bool IsBadgeShown() {
        const auto lobby = UICanvasController::Instance()->GetLayer(UICanvasKey::CANVAS_MAIN_MENU);
        return lobby->Object().Find("myHotelBadge/alert")->IsActive();
    }
};

TEST_F(HotelsTest, TheNextHotelIsOfferedOnlyOnceItsTargetIsReachedAndItIsShut) {
    struct Case {
        std::string fixture;
        bool relockNext, offered;
        std::string_view why;
    };
    // The second and last cases differ only in the lock on the next hotel, the first and last only
    // in the levels passed.
    const Case cases[] = {
        {"passed=59", true, false, "the target is not reached"},
        {"passed=60", false, false, "the next hotel is open already"},
        {"hotel=3 passed=60", false, false, "the last hotel of the region has no next"},
        {"passed=60", true, true, "due"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        // Starts afresh, so a popup or a lock from one case cannot decide the next.
        session.Restart();
        Drive(fmt::format("fixture {}", each.fixture));
        // Locations count from 0 and hotel ids from 1: at location 0 the player is in hotel 1, and
        // the next is 2.
        if (each.relockNext) Relock(UserDataManager::GetCurrentLocation() + 2);
        UI_NewHotelUnlock::CheckUnlockNewHotel(GameDataManager::Instance()->GetCurrentRegionData());
        Drive("wait 0.5");
        EXPECT_EQ(IsUnlockOpen(), each.offered);
    }
}

TEST_F(HotelsTest, TheBadgeGoesWithTheCollectedRewardAndComesBackWhenItsCountdownEnds) {
    Drive("fixture passed=10");
    EXPECT_TRUE(IsBadgeShown());
    Drive("tap _buttonMyHotel\n until layers MYHOTEL\n wait 0.5\n tap 640 384\n tap baseButtonClose\n wait 1");
    EXPECT_FALSE(IsBadgeShown());
    // The key is a pattern known only at run time, hence fmt::runtime; 1 is the id of the hotel
    // whose reward was collected.
    const std::string key = fmt::format(fmt::runtime(UI_MyHotel::KEY_COUNTDOWN_MY_HOTEL), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));

    // The countdown must have run out within these 241 minutes of absence.
    Drive("restart 241\n until targets objButtonStart\n tap objButtonStart\n until loading false 20\n wait 1");
    EXPECT_TRUE(IsBadgeShown());
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << "the expired countdown is deleted when it is found";
}

}  // namespace
}  // namespace velmora
