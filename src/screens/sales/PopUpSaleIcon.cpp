/*
 * Shows one running sale pack. Its owner hands in the pack, the picture and the time text; a tap
 * puts the pack into the sale screen's shared `dataToShow` before asking for the layer.
 */
#include "screens/sales/PopUpSaleIcon.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/sales/UI_PopUpSale.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void PopUpSaleIcon::Init() {
    btnOnClick->onClick.Add(this, &PopUpSaleIcon::OnClickButton);
}

void PopUpSaleIcon::SetActive(bool active) {
    Object().SetActive(active);
}

void PopUpSaleIcon::SetImage(bool isShowModelGirl) {
    imgShow->sprite = isShowModelGirl ? sprModelGirl : sprModelBoy;
    // The counter takes anchors, pivot, position and extra size together, as a position only makes
    // sense with the anchors and pivot it was set for.
    const SceneObject& place = isShowModelGirl ? *rectGirl : *rectBoy;
    SceneObject& counter = txtCounter->Object();
    counter.SetAnchors(place.Anchors());
    counter.SetPivot(place.Pivot());
    counter.SetAnchoredPosition(place.AnchoredPosition());
    counter.SetExtraSize(place.ExtraSize());
}

void PopUpSaleIcon::SetTimeShow(std::string_view time) {
    txtCounter->SetText(time);
}

void PopUpSaleIcon::OnClickButton() {
    if (!dataToShow) return;
    UI_PopUpSale::dataToShow() = dataToShow;
    UICanvasController::Instance()->ShowLayer(UICanvasKey::POPUP_SALE);
}

}  // namespace velmora
