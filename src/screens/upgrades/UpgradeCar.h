#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;
class Image;
class Text;

/// The lobby's badge of one running upgrade: the van with the time left. A tap opens the catalogue at its item.
class UpgradeCar : public Component {
public:
    void Init(int itemId, int64_t count, std::string itemName);
    void OnCountdown(int itemId, int64_t count, const std::string& itemName);

    int id = 0;
    std::string name;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> text;
    Ref<Button> button;
    OptionalRef<Image> icon;

    BOOST_DESCRIBE_CLASS(UpgradeCar, (Component), (), (), (text, button, icon))
};

}  // namespace velmora
