#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Text;
class UI_ContentSizeFitterUpdate;

/// Tells how many coins an upgrade still lacks, and offers to take all the coins there are and the rest in diamonds.
/// The purchase last given is kept for the application's life, whichever copy of the layer shows it.
class UI_NotEnoughCurrencyPopUp : public AbsUICanvas {
public:
    /// `onClick` is the purchase; without one, the last given is kept.
    static void OpenNotEnoughCurrencyPopUp(int amountCoinNeed, int amountCoinFinal, int amountGemFinal, Action onClick);

    void StartLayer() override;
    void ShowLayer() override;
    void SetValueShow(int amountNeed, int amountCoinFinal, int amountGemFinal);
    void OnClickPurchase();

private:
    Ref<Text> txtAmountCoinNeed, txtCoinFinal, txtGemFinal;
    Ref<Button> btnPurchase;
    Ref<UI_ContentSizeFitterUpdate> layoutFitter;
    /// Bought since it was last shown: a second tap on the way out buys nothing more.
    bool isPaid = false;

    BOOST_DESCRIBE_CLASS(UI_NotEnoughCurrencyPopUp, (AbsUICanvas), (), (),
                         (txtAmountCoinNeed, txtCoinFinal, txtGemFinal, btnPurchase, layoutFitter))
};

}  // namespace velmora
