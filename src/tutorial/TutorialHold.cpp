/*
 * Puts everything a tutorial may have switched off back to its playing state. It does not look at
 * what was actually changed, so calling it twice or with nothing held ends in the same state.
 */
#include "tutorial/TutorialHold.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/stations/AutoMachine.h"
#include "lobby/chests/ChapterChestController.h"
#include "screens/results/UI_Lose.h"
#include "screens/results/UI_Pause.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialHold::Release() {
    ChapterChestController::isAllowOpenBox() = true;
    UI_Pause::isEnableQuitButton() = true;
    UI_Lose::isDisableQuitAndUpgradeButton() = false;
    Input::Switches().detectsTouches = true;
    Input::Switches().detectsInterface = true;
    // The guests, the map and its machine may each be absent, so each is checked on its own.
    if (const auto guests = GuestFactory::Instance()) {
        for (Guest* guest : guests->GetCurrentGuest()) guest->PauseOrder(false);
    }
    if (const auto map = MapController::Instance()) {
        if (AutoMachine* machine = map->GetAutoMachine()) machine->PauseTimeCircle(false);
    }
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        overlay->SetStateRaycastTarget(true);
        // The overlay remembers the time scale to return to; without an overlay it becomes 1.
        Time::SetScale(overlay->CachedTimeScale());
    } else {
        Time::SetScale(1);
    }
}

}  // namespace velmora
