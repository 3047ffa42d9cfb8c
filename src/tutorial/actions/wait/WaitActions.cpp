/*
 * Builds the table of tutorial actions that hold a step until something happens, and hands it out
 * as a read-only span. The classes come from the three wait headers, for the level, the screens
 * and the tutorial itself, and a new wait joins the span by an entry in the table.
 */
#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/wait/WaitLevelActions.h"
#include "tutorial/actions/wait/WaitScreenActions.h"
#include "tutorial/actions/wait/WaitTutorialActions.h"

namespace velmora {
namespace {

// The names are written out by hand beside the classes, so renaming a class means looking at both
// halves of its entry.
constexpr std::array kTypes{
    ActionType<TutorialActionWaitForTutCanvasClick>("TutorialActionWaitForTutCanvasClick"),
    ActionType<TutorialActionWaitForSeconds>("TutorialActionWaitForSeconds"),
    ActionType<TutorialActionWaitForAnimUpgradeDone>("TutorialActionWaitForAnimUpgradeDone"),
    ActionType<TutorialActionWaitForChoosedRoom>("TutorialActionWaitForChoosedRoom"),
    ActionType<TutorialActionWaitForCoffeeDone>("TutorialActionWaitForCoffeeDone"),
    ActionType<TutorialActionWaitForGuestComeToReceipt>("TutorialActionWaitForGuestComeToReceipt"),
    ActionType<TutorialActionWaitForHotSeasonTreeShow>("TutorialActionWaitForHotSeasonTreeShow"),
    ActionType<TutorialActionWaitForLobbyPlayButtonClick>("TutorialActionWaitForLobbyPlayButtonClick"),
    ActionType<TutorialActionWaitForOpenBoxDone>("TutorialActionWaitForOpenBoxDone"),
    ActionType<TutorialActionWaitForPopUpClose>("TutorialActionWaitForPopUpClose"),
};

}  // namespace

// The view points into the static table, so callers may keep it.
std::span<const TutorialActionType> WaitActions() {
    return kTypes;
}

}  // namespace velmora
