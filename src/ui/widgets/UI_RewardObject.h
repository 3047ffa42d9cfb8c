#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/widgets/Button.h"
#include "shell/events/RewardType.h"

namespace velmora {

class Image;
class Text;
struct RewardElement;
struct RewardSprite;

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

/// Shows `rewards` in `cells`, one a cell in order, each as its icon and "x3", and hides the cells left over.
/// Answers how many cells show a reward.
size_t ShowRewards(const std::vector<Ref<UI_RewardObject>>& cells, const std::vector<RewardElement>& rewards,
                   const RewardSprite& sprites);

}  // namespace velmora
