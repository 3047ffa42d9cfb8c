#include "screens/results/ResultComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/results/PopupLoseSubmission.h"
#include "screens/results/PopupWin.h"
#include "screens/results/UI_ConfirmQuit.h"
#include "screens/results/UI_Lose.h"
#include "screens/results/UI_Pause.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

void RegisterResultComponents(ComponentTypes& types) {
    types.Add<UI_Pause, UI_ConfirmQuit>();
    types.Add<PopupWin, PopupLoseSubmission, UI_Lose>();
}

}  // namespace velmora
