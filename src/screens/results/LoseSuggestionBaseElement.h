#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class UI_LoseSuggest;

/// One kind of help that the lose screen may suggest. The first of the list that may show now is shown.
class LoseSuggestionBaseElement : public Component {
public:
    virtual void Init(UI_LoseSuggest& loseSuggest);
    /// Puts it back as it was before it was shown.
    virtual void Refresh() = 0;
    virtual bool IsAllowShow() = 0;
    virtual void ShowSuggestion() = 0;

protected:
    Ref<UI_LoseSuggest> _loseSuggest;

private:
    BOOST_DESCRIBE_CLASS(LoseSuggestionBaseElement, (Component), (), (), ())
};

}  // namespace velmora
