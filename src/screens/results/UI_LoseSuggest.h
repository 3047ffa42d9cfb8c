#pragma once

#include <vector>

#include "screens/results/LoseSuggestionBaseElement.h"

namespace velmora {

/// The lose screen's suggestion area, which shows the first of its suggestions that may show now, or none.
class UI_LoseSuggest : public Component {
public:
    void Init();
    void Refresh();
    void CheckShowSuggest();
    void SetStatePanel(bool isEnable);

private:
    Ref<SceneObject> objectPanel;
    OptionalRef<SceneObject> objectButtonHighLight;
    /// In order of priority.
    std::vector<Ref<LoseSuggestionBaseElement>> listSuggestionElements;

    BOOST_DESCRIBE_CLASS(UI_LoseSuggest, (Component), (), (),
                         (objectPanel, objectButtonHighLight, listSuggestionElements))
};

}  // namespace velmora
