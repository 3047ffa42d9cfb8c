#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class ChapterChestController;
class ButtonHotSeasonLobby;
class HotSeasonManager;
class MyHotelButton;
class PopUpSaleManager;
class Image;
class LocalizeText;
class PlayButtonAnimation;
class UILayoutUpdate;
class WatchVideoIcon;

/// The screen between levels, over the hotel: the wallet, the play button, the catalogue with the vans of the upgrades
/// on their way, the hotels, the settings and the shop. Each time it comes back it offers what is due, one popup
/// after another in a fixed order, and keeps the player's hands off meanwhile.
class UI_Lobby : public AbsUICanvas {
public:
    /// The lobby of the loaded scene, open or put away; null before it is first made.
    static UI_Lobby* Instance();
    /// Runs once, at the end of the next popup check; a later assignment replaces it.
    static Action& OnCheckPopupToShowDone();

    void StartLayer() override;
    void ShowLayer() override;
    void ReloadLayer() override;
    void UpdateEachSecond() override;
    void SpecialMoveIn() override;
    void SpecialMoveOut() override;
    void Close() override;

    /// Offers what is due, one after another; returns at once.
    void CheckIfHavePopUpToShow();
    void SetLockPanel(bool isActive);
    /// Offers the next hotel of the region once its target is reached.
    void CheckIfUnlockNewHotel();
    /// The bar is filling, or a chest is being opened: the upgrades wait their turn.
    bool IsBusyBeforeUpgrades() const;
    ChapterChestController& Chests() { return *chapterChestController; }
    void ShowUpgrade();
    void InitUpgradeCar(int id, int64_t count, std::string name);
    void DestroyUpgradeCar(int id);
    void RefreshLayout();

    /// On the screen, for the tutorial's hand.
    Vec2 GetCatalogButtonMyHotel() const;
    Vec2 GetCatalogButtonPosision() const;
    Vec2 GetPositionButtonPlay() const;
    void FakeClickMyHotel();
    void FakeClickShowUpgrade();

    /// After each tap on play, once the play button has done its part.
    Event<> onClickPlaybutton;

private:
    void OnCreate() override;

    void OnClickMyHotel();
    void OnClickSetting();
    void OnClickPlay();
    void RefreshHotelButton();
    void RefreshPlayButton();
    Task PopupQueue();
    void OnChestsChecked();
    Task AddUpgradeCar(int id, int64_t count, std::string name);

    Ref<LocalizeText> levelButtonText;
    Ref<Image> playButton;
    std::array<Sprite, 2> playButtonSprite;
    /// The same, pressed.
    std::array<Sprite, 2> playButtonPressedSprite;
    OptionalRef<SceneObject> lockBG;
    ObjectTemplate upgradeCarPrefabs;
    Ref<SceneObject> upgradeCarScroll;
    Ref<Button> _buttonMyHotel, btnUpgrade, btnPlay, btnSetting;
    Ref<UILayoutUpdate> _uiLayoutUpdate;
    Ref<PlayButtonAnimation> _playButtonAnimation;
    Ref<ChapterChestController> chapterChestController;
    OptionalRef<WatchVideoIcon> watchVideoIcon;
    OptionalRef<ButtonHotSeasonLobby> btnHotSeasonLobby;
    OptionalRef<HotSeasonManager> hotSeasonManager;
    OptionalRef<PopUpSaleManager> _popUpSaleManager;
    /// The badge on the hotel button.
    OptionalRef<MyHotelButton> myHotelButton;
    Vec2 restScale{1};
    bool isCheckingChests = false;

    BOOST_DESCRIBE_CLASS(UI_Lobby, (AbsUICanvas), (), (),
                         (levelButtonText, playButton, playButtonSprite, playButtonPressedSprite, lockBG,
                          upgradeCarPrefabs, upgradeCarScroll, _buttonMyHotel, btnUpgrade, btnPlay, btnSetting,
                          _uiLayoutUpdate, _playButtonAnimation, chapterChestController, watchVideoIcon,
                          btnHotSeasonLobby, hotSeasonManager, _popUpSaleManager, myHotelButton))
};

}  // namespace velmora
