/*
 * Adds the result screens and the parts they are built from to the caller's type registry in three
 * groups: pausing and quitting, winning with its odometer and second chance, and losing with its
 * suggestions. It keeps no state of its own, so a new component of these screens has to join one
 * of the lists to be registered here.
 */
#include "screens/results/ResultComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/results/LoseSuggestionHelpingHandSale.h"
#include "screens/results/LoseSuggestionUpgrade.h"
#include "screens/results/PopupLoseSubmission.h"
#include "screens/results/PopupSecondChance.h"
#include "screens/results/PopupWin.h"
#include "screens/results/SlotBar.h"
#include "screens/results/SlotRow.h"
#include "screens/results/UI_ConfirmQuit.h"
#include "screens/results/UI_Lose.h"
#include "screens/results/UI_LoseSuggest.h"
#include "screens/results/UI_Pause.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

void RegisterResultComponents(ComponentTypes& types) {
    types.Add<UI_Pause, UI_ConfirmQuit>();
    types.Add<PopupWin, SlotBar, SlotRow, PopupSecondChance, PopupLoseSubmission>();
    types.Add<UI_Lose, UI_LoseSuggest, LoseSuggestionUpgrade, LoseSuggestionHelpingHandSale>();
}

}  // namespace velmora
