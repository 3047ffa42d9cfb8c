#include "engine/widgets/Toggle.h"

namespace velmora {

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    ShowMark();
    if (group) group->Notice(*this);
    // A handler of the toggle that went off may have turned this one over again, and reported that.
    if (!IsGone() && isOn == value) onValueChanged.Raise(value);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group && group != value && group->chosen == this) group->chosen = nullptr;
    group = value;
    if (group) group->Notice(*this);
}

void Toggle::OnCreate() {
    Pressable::OnCreate();
    ShowMark();
    SetGroup(group);
}

void Toggle::Act() {
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

void Toggle::ShowMark() {
    if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace velmora
