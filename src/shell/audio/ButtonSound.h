#pragma once

#include "engine/widgets/Pressable.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {

/// Makes the button or switch of its object click when tapped. A button without it is silent.
class ButtonSound : public Component {
private:
    void OnStart() override {
        if (auto* pressable = Object().Get<Pressable>()) {
            pressable->clicked.Add(this, [] { AudioAssistant::Shot(NameSound::UI_Touch); });
        }
    }

    BOOST_DESCRIBE_CLASS(ButtonSound, (Component), (), (), ())
};

}  // namespace velmora
