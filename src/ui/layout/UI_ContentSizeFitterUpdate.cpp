/*
 * Enables all the listed size fitters together, waits for the next frame so that they can act, and
 * disables them again.
 */
#include "ui/layout/UI_ContentSizeFitterUpdate.h"

namespace velmora {

void UI_ContentSizeFitterUpdate::RefreshFitter() {
    StartOnObject(Refresh());
}

Task UI_ContentSizeFitterUpdate::Refresh() {
    for (const auto& fitter : listContentSizeFitter) fitter->SetEnabled(true);
    co_await NextFrame();
    for (const auto& fitter : listContentSizeFitter) fitter->SetEnabled(false);
}

}  // namespace velmora
