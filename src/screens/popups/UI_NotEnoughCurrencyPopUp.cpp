/*
 * Shows the figures of a purchase the player cannot fully pay in coins, and runs that purchase on
 * a tap. The caller works out all three amounts; nothing is computed or charged here. The purchase
 * lives in application state and is not cleared by running it, so a later opening without an
 * action offers it again.
 */
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"

#include "engine/core/Application.h"
#include "engine/widgets/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layout/UI_ContentSizeFitterUpdate.h"

namespace velmora {
namespace {

struct Purchase {
    Action onClickAction;
};

}  // namespace

void UI_NotEnoughCurrencyPopUp::OpenNotEnoughCurrencyPopUp(int amountCoinNeed, int amountCoinFinal, int amountGemFinal,
                                                           Action onClick) {
    const auto popup =
        UICanvasController::Instance()->ShowLayer<UI_NotEnoughCurrencyPopUp>(UICanvasKey::NOT_ENOUGH_CURRENCY);
    // An empty action must not overwrite the stored one.
    if (onClick) AppState<Purchase>().onClickAction = std::move(onClick);
    popup->SetValueShow(amountCoinNeed, amountCoinFinal, amountGemFinal);
}

void UI_NotEnoughCurrencyPopUp::StartLayer() {
    AbsUICanvas::StartLayer();
    btnPurchase->onClick.Add(this, &UI_NotEnoughCurrencyPopUp::OnClickPurchase);
}

void UI_NotEnoughCurrencyPopUp::ShowLayer() {
    AbsUICanvas::ShowLayer();
    isPaid = false;
}

void UI_NotEnoughCurrencyPopUp::SetValueShow(int amountNeed, int amountCoinFinal, int amountGemFinal) {
    txtAmountCoinNeed->SetText(std::to_string(amountNeed));
    txtCoinFinal->SetText(std::to_string(amountCoinFinal));
    txtGemFinal->SetText(std::to_string(amountGemFinal));
    // Refitted last, since the new texts may differ in width.
    layoutFitter->RefreshFitter();
}

void UI_NotEnoughCurrencyPopUp::OnClickPurchase() {
    // `exchange` returns the old value: false on the first tap, true on later ones until
    // `ShowLayer` resets it.
    if (std::exchange(isPaid, true)) return;
    // A copy: the purchase may open this layer again with another.
    if (const Action purchase = AppState<Purchase>().onClickAction) purchase();
    Close();
}

}  // namespace velmora
