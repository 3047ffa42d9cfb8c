/*
 * Runs the suggestion area. Init hands the area to each element, and CheckShowSuggest opens the
 * panel for the first element in list order that allows it.
 */
#include "screens/results/UI_LoseSuggest.h"

namespace velmora {

void LoseSuggestionBaseElement::Init(UI_LoseSuggest& loseSuggest) {
    _loseSuggest = &loseSuggest;
}

void UI_LoseSuggest::Init() {
    for (const Ref<LoseSuggestionBaseElement>& element : listSuggestionElements) element->Init(*this);
}

void UI_LoseSuggest::Refresh() {
    for (const Ref<LoseSuggestionBaseElement>& element : listSuggestionElements) element->Refresh();
}

void UI_LoseSuggest::CheckShowSuggest() {
    // Hidden first, so that a suggestion from an earlier loss doesn't stay when none may show now.
    objectPanel->SetActive(false);
    if (objectButtonHighLight) objectButtonHighLight->SetActive(false);
    for (const Ref<LoseSuggestionBaseElement>& element : listSuggestionElements) {
        if (!element->IsAllowShow()) continue;
        objectPanel->SetActive(true);
        element->ShowSuggestion();
        return;
    }
}

void UI_LoseSuggest::SetStatePanel(bool isEnable) {
    objectPanel->SetActive(isEnable);
}

}  // namespace velmora
