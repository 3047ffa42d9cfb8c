/*
 * Keeps the problem noted on entry until the first frame, then aborts with it.
 */
#include "tutorial/actions/wait/TutorialWaitAction.h"

#include <utility>

namespace velmora {

void TutorialWaitAction::OnEnterAction() {
    TutorialAction::OnEnterAction();
    // Drops a note from an earlier entry; a subclass must therefore call this method before
    // Missing, or its own note is wiped.
    missing.clear();
}

void TutorialWaitAction::FirstTimeUpdateAction() {
    // The exchange empties the note as it is handed over, so it is reported once.
    if (!missing.empty()) Abort(std::exchange(missing, {}));
}

}  // namespace velmora
