#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/widgets/Button.h"
#include "shell/events/RewardType.h"

namespace velmora {

class Image;
class Text;

/// One reward of a pack, a gift or a prize: its picture and its amount. Tapped, it says what the reward is.
class UI_RewardObject : public Component {
public:
    void Init(RewardType type);
    virtual void SetValue(Sprite icon, std::string_view value);
    void OnClickRewardObjectAtShop();

    RewardType Type() const { return typeReward; }

protected:
    Ref<Image> imgIcon;
    Ref<Text> txtAmount;
    OptionalRef<Button> btnOnClick;

private:
    Ref<SceneObject> rect;
    RewardType typeReward{};

    BOOST_DESCRIBE_CLASS(UI_RewardObject, (Component), (), (imgIcon, txtAmount, btnOnClick), ())
};

}  // namespace velmora
