/*
 * Sets whether the lobby's chests may open, and works on two screens found among the open layers.
 * A missing catalogue or row ends the tutorial, while a missing season screen is passed over.
 */
#include "tutorial/actions/set/SetLobbyActions.h"

#include <fmt/format.h>

#include "lobby/chests/ChapterChestController.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeItem.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void TutorialActionSetAllowOpenBoxState::Do() {
    ChapterChestController::isAllowOpenBox() = isAllowOpenBox;
}

void TutorialActionPointToUpgradeTab::Do() {
    auto* catalog = UICanvasController::Instance()->GetLayer<PopupCatalog>();
    if (!catalog) return Abort("the upgrade catalogue is not open");
    UpgradeItem* row = catalog->GetItemId(idToPoint);
    if (!row) return Abort(fmt::format("the upgrade catalogue has no row for item {}", idToPoint));
    // Unlocking goes first, so that the row is already unlocked when it is switched on.
    if (isSetUnlocked) row->SetUnlock();
    row->SetToggleOn();
}

void TutorialActionHotSeasonTreeShowOff::Do() {
    // Without the screen there is nothing to scroll, and the tutorial simply goes on.
    if (auto* tree = UICanvasController::Instance()->GetLayer<UI_HotSeasonIntroNTree>()) tree->ShowOffTree();
}

}  // namespace velmora
