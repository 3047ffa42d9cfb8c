#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace velmora {

class Image;
class Text;

/// One reward out of a chest: its picture and amount; a token also turns round to show the booster it fills, and
/// counts its tokens into it.
class ItemReward : public Component {
public:
    static constexpr int kTokensPerBooster = 10;

    virtual void Init(Sprite sprite, std::string_view value);
    void SetThisIsTokenReward(Sprite sprTargetReward, int currentAmount, int plusAmount);
    void UpdateValue(int current, int plus);

    const Text& Counting() const { return *txtCounting; }
    const Text& Plus() const { return *txtPlus; }
    float Filled() const;

private:
    Task CountTokens(int current, int plus);

    Ref<Image> image;
    Ref<Text> text;
    Ref<Image> imgTargetReward;
    Ref<Image> imgFiller;
    Ref<Text> txtCounting, txtPlus;
    Ref<SceneObject> objReward, objTokentConvert;

    BOOST_DESCRIBE_CLASS(ItemReward, (Component), (), (),
                         (image, text, imgTargetReward, imgFiller, txtCounting, txtPlus, objReward, objTokentConvert))
};

}  // namespace velmora
