#pragma once

#include <array>
#include <vector>
#include "engine/assets/Sprite.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class BoosterItem;
class Image;
class LocalizeText;
class Text;

/// The popup before a level: its mission, its side conditions and the boosters to take along. Call `Init`, then
/// `SetAction`.
class UI_PopupLevelInfor : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;

    void Init();
    /// `exit` runs when it is closed without playing.
    void SetAction(Action playButtonAction, Action exit);
    /// Spends the ticked boosters and starts the level.
    void OnPlayButtonClick();

    // For the tutorial
    int BoosterCount() const { return static_cast<int>(_boosterItems.size()); }
    Vec2 GetBoosterSpeedAtIndex(int index) const;
    void FakeUseBoosterIndex(int index);
    Vec2 GetPlayButtonPosition() const;

private:
    /// For an ordinary level, and for a hard one.
    using Skins = std::array<Sprite, 2>;

    Ref<SceneObject> missingKey, missingOrder, throwTrash, objHard;
    Ref<Image> mainObjective, imgKhung, ribbon;
    Ref<Text> mainObjectiveValue, txtObjective, txtBooster;
    Ref<LocalizeText> levelText, mainObjectiveTitle;
    Color colorObjectiveLevelNormal, colorObjectiveLevelHard, colorBoosterNormal, colorBoosterHard;
    Sprite likeIcon, happyIcon, keyIcon, keyRightIcon;
    std::vector<Ref<BoosterItem>> _boosterItems;
    Skins playButtonSprite, playButtonPressedSprite, khungHardSprite, ribbonSprite;
    Ref<Button> _info, btnPlay, btnClose;

    Action callback, exitAction;
    /// Played or closed since it was last shown.
    bool isAnswered = false;

    BOOST_DESCRIBE_CLASS(UI_PopupLevelInfor, (AbsUICanvas), (), (),
                         (missingKey, missingOrder, throwTrash, objHard, mainObjective, imgKhung, ribbon,
                          mainObjectiveValue, txtObjective, txtBooster, levelText, mainObjectiveTitle,
                          colorObjectiveLevelNormal, colorObjectiveLevelHard, colorBoosterNormal, colorBoosterHard,
                          likeIcon, happyIcon, keyIcon, keyRightIcon, _boosterItems, playButtonSprite,
                          playButtonPressedSprite, khungHardSprite, ribbonSprite, _info, btnPlay, btnClose))
};

}  // namespace velmora
