#pragma once

#include "engine/widgets/Button.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {

/// Makes the button of its object click, even one that is `silent`. The others click without it.
class ButtonSound : public Component {
private:
    void OnStart() override {
        if (auto* button = Object().Get<Button>()) {
            button->onClick.Add(this, [] { AudioAssistant::Shot(NameSound::UI_Touch); });
        }
    }

    BOOST_DESCRIBE_CLASS(ButtonSound, (Component), (), (), ())
};

}  // namespace velmora
