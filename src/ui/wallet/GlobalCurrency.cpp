/*
 * Takes a flying element from the pool or makes one, sets its kind, places it and sends it off.
 * The callback at the end of the flight hides the element and stores it for the next.
 */
#include "ui/wallet/GlobalCurrency.h"

#include "ui/wallet/CurrencyElement.h"

namespace velmora {

void GlobalCurrency::ShowCurrency(CurrencyType type, Vec2 startPos, Vec2 endPos, const View& cam) {
    const Ref<CurrencyElement> element = &GetCurrency(type);
    element->SetActive(true);
    // Goes by way of the screen, so that a start seen through `cam` lies on the same spot in the
    // view of `parentRect`.
    element->Object().SetWorldPosition(View::Of(*parentRect).ScreenToWorld(cam.WorldToScreen(startPos)));
    element->MoveToTarget(
        [this, element] {
            element->SetActive(false);
            poolCurrency.Store(element);
        },
        endPos);
}

CurrencyElement& GlobalCurrency::GetCurrency(CurrencyType type) {
    Ref<CurrencyElement> element = poolCurrency.New();
    if (!element) element = &coinCurrencyPrefab.Instantiate<CurrencyElement>(&*parentRect);
    // Set on reused elements too, as the last flight may have been of the other kind.
    element->SetTypeCurrency(type);
    return *element;
}

}  // namespace velmora
