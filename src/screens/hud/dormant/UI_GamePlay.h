#pragma once

#include <array>
#include "engine/assets/Sprite.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class Text;

/// A layer with the wallet and the level's number. Nothing opens it.
class UI_GamePlay : public AbsUICanvas {
public:
    void StartLayer() override;
    void UpdateGemCoin();

private:
    Ref<Text> gem, coin, levelButtonText;
    Ref<Image> playButton;
    /// For an ordinary level, and for a hard one.
    std::array<Sprite, 2> playButtonSprite;
    OptionalRef<SceneObject> chapterChestController, bottom, top, left, right;

    BOOST_DESCRIBE_CLASS(UI_GamePlay, (AbsUICanvas), (), (),
                         (gem, coin, levelButtonText, playButton, playButtonSprite, chapterChestController, bottom, top,
                          left, right))
};

}  // namespace velmora
