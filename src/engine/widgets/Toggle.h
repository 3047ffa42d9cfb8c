#pragma once

#include "engine/widgets/Pressable.h"
#include "engine/widgets/ToggleGroup.h"

namespace velmora {

/// A switch that a tap turns over.
class Toggle : public Pressable {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that changes it, after the rest of its group has been switched off.
    void SetOn(bool value);

    /// If it is on, it becomes the group's choice.
    void SetGroup(ToggleGroup* value);

    Event<bool> onValueChanged;

private:
    void OnCreate() override;
    void Act() override;
    void ShowMark();

    bool isOn = false;
    /// Active exactly while it is on.
    OptionalRef<SceneObject> checkmark;
    OptionalRef<ToggleGroup> group;

    BOOST_DESCRIBE_CLASS(Toggle, (Pressable), (), (), (isOn, checkmark, group))
};

}  // namespace velmora
