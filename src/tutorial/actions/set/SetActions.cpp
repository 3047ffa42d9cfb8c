/*
 * Builds the table of tutorial actions that carry out one change, and hands it out as a read-only
 * span. The entries tie a class to the name written beside it and stand in groups by the header
 * they come from: talk, overlay, running game, then lobby. An action declared in one of those
 * headers is part of the span only once it has an entry in the table.
 */
#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/set/SetGameActions.h"
#include "tutorial/actions/set/SetLobbyActions.h"
#include "tutorial/actions/set/SetOverlayActions.h"
#include "tutorial/actions/set/SetTalkActions.h"

namespace velmora {
namespace {

// Length and element type are deduced from the entries, so a new one needs no count changed, but
// they must all have the same type.
constexpr std::array kTypes{
    ActionType<TutorialActionShowDataStep>("TutorialActionShowDataStep"),
    ActionType<TutorialActionShowBlankPanel>("TutorialActionShowBlankPanel"),
    ActionType<TutorialActionMarkCheckPointTutFromHere>("TutorialActionMarkCheckPointTutFromHere"),
    ActionType<TutorialActionMarkThisTutDoneFromHere>("TutorialActionMarkThisTutDoneFromHere"),

    ActionType<TutorialActionEnableDarkColorTut>("TutorialActionEnableDarkColorTut"),
    ActionType<TutorialActionShowSkipButton>("TutorialActionShowSkipButton"),
    ActionType<TutorialActionStateRaycastTutorial>("TutorialActionStateRaycastTutorial"),
    ActionType<TutorialStateInTutorialText>("TutorialStateInTutorialText"),

    ActionType<TutorialActionSetTimeScale>("TutorialActionSetTimeScale"),
    ActionType<TutorialActionSetStateQuitPauseMenu>("TutorialActionSetStateQuitPauseMenu"),
    ActionType<TutorialActionSetStateCooldownCoffeMachine>("TutorialActionSetStateCooldownCoffeMachine"),
    ActionType<TutorialActionSetDirtyAllRoom>("TutorialActionSetDirtyAllRoom"),
    ActionType<TutorialActionZoomCamera>("TutorialActionZoomCamera"),
    ActionType<TutorialActionShowDescriptionStaff>("TutorialActionShowDescriptionStaff"),
    ActionType<TutorialSetStateBurgerMachine>("TutorialSetStateBurgerMachine"),
    ActionType<TutorialActionRepayBooster>("TutorialActionRepayBooster"),

    ActionType<TutorialActionSetAllowOpenBoxState>("TutorialActionSetAllowOpenBoxState"),
    ActionType<TutorialActionPointToUpgradeTab>("TutorialActionPointToUpgradeTab"),
    ActionType<TutorialActionHotSeasonTreeShowOff>("TutorialActionHotSeasonTreeShowOff"),
};

}  // namespace

// The span refers to kTypes without copying it; the table has static storage, so the span stays
// valid after the call.
std::span<const TutorialActionType> SetActions() {
    return kTypes;
}

}  // namespace velmora
