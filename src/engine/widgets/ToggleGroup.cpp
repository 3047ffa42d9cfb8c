/*
 * Records the toggle that went on before switching off the former one, whose own Notice then
 * leaves the new choice alone.
 */
#include "engine/widgets/ToggleGroup.h"

#include "engine/widgets/Toggle.h"

namespace velmora {

void ToggleGroup::Notice(Toggle& toggle) {
    if (!toggle.IsOn()) {
        if (chosen == &toggle) chosen = nullptr;
        return;
    }
    Toggle* before = std::exchange(chosen, &toggle);
    if (before && before != &toggle) before->SetOn(false);
}

}  // namespace velmora
