/*
 * Makes the entry of the language screen and wires the close button when the layer starts, then
 * refreshes the layout at each showing.
 */
#include "services/settings/UI_Localize.h"

#include "services/settings/LocalizeElement.h"

namespace velmora {

void UI_Localize::StartLayer() {
    AbsUICanvas::StartLayer();
    elementPrefab.Instantiate<LocalizeElement>(contentTransf.Get()).Init();
    btnClose->onClick.Add(this, &UI_Localize::Close);
}

void UI_Localize::ShowLayer() {
    AbsUICanvas::ShowLayer();
    uiLayutUpdate->RefreshLayout(0);
}

}  // namespace velmora
