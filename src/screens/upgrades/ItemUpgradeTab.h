#pragma once

#include <functional>

#include "data/hotel/ItemData.h"
#include "data/hotel/UpgradeInfoSprite.h"
#include "data/save/Progress.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"

namespace velmora {

class Image;
class PopupCatalog;
class Skeleton;
class Text;
class UpgradeInfoController;

/// The right-hand side of the catalogue: the chosen item in its next tier, with the values that change, the price and
/// the time. It sells the tier and, while it is on its way, two speed-ups: diamonds to finish at once, or a video that
/// halves the time left, or finishes it when little is left. The countdown itself is the engine's.
class ItemUpgradeTab : public Component {
public:
    /// Finished (false for a tier that takes time), item id.
    using Bought = std::function<void(bool, int)>;

    static constexpr std::string_view keyWatchAdCount = "COUNT_AD_UPGRADE";
    static constexpr std::string_view keyWatchAdTime = "LASTTIME_AD_UPGRADE";
    static constexpr int kLevelsBeforeAd = 13;

    void Init(const ItemData& data, const Upgrade& userdata, bool isMaxUpgrade, bool isLocked);
    void InitOnce();
    void BuyUpgrade(const Bought& callback, bool isTut);
    void BuySpeedUp(bool isFree);
    void OnWatchVideo(Bought callback);
    void OnWatchAdComplete(bool isDone);
    void WatchAdSpeedUp(const Bought& callback);
    void UpdateWatchAdButton();
    static void ShowShop();
    /// Item id and tier. Declared for listeners of the tab, but nothing raises it: a finished tier is told by the
    /// engine's `onComplete`.
    static Event<int, int>& onUpgradeFinish();

    void OnCountdown(int id, int64_t count, const std::string& name);
    void OnCountComplete(int id, const std::string& name);

    void SetCatalog(PopupCatalog* catalog);
    const ItemData* Data() const { return _data; }
    Vec2 BuyButtonPosition() const;
    Vec2 SpeedUpButtonPosition() const;

    static int minDuration;
    /// The hotel's catalogue art, handed over by the catalogue as it fills.
    const UpgradeInfoSprite* infoSprite = nullptr;
    /// Seconds in which a second tap on a buying button is taken for the same tap.
    static constexpr double kTapGuard = 0.4;

private:
    void OnDisable() override;
    void OnDestroy() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();
    /// Starts or delivers the next tier; the coins and diamonds are paid in between. True when it takes time.
    bool StartTier(const std::function<void()>& pay);
    /// True for the second tap of a quick double tap on any of its buying buttons.
    bool IsGuarded();
    void ShowRunning(bool isTut);
    void DriveCar(float fill);
    Task DriveAfterAd();
    void RestartCountdown();
    const UpgradeData& NextTier() const;
    /// Its picture and the words under it.
    void ShowTier(int tier);
    Sprite TierSprite(int tier) const;
    std::string NameKey() const;
    const ItemSprite* ArtOf(int id) const { return infoSprite ? infoSprite->Find(id) : nullptr; }
    float BarWidth() const;

    Ref<Text> _itemName, _deliveryText, _deliveryTimeText, _coinAmountText, _gemAmountText, _description,
        _gemSpeedUpText, _watchAdText;
    Ref<Image> _itemImage, _progressTimeImage, _car;
    Ref<UpgradeInfoController> _groupProperties;
    Ref<SceneObject> _groupButton, _instantDelivery, _freeCaption, _timeGroup;
    Ref<Skeleton> _carSkeleton;
    Ref<Button> _buttonBuy, _buttonSpeedDiamond, _buttonSpeedWatchAd;
    /// Shown at the last tier, and over the picture of a locked item.
    OptionalRef<SceneObject> _maxMark, _lockMark;
    /// What the tier in the picture looks like.
    OptionalRef<Text> _tierText;

    const ItemData* _data = nullptr;
    Upgrade _userdata;
    Ref<PopupCatalog> _catalog;
    Bought adCallback;
    Tween carDrive;
    bool isMaxUpgrade = false;
    bool isInit = false;
    bool isInited = false;
    double guardUntil = -1;

    BOOST_DESCRIBE_CLASS(ItemUpgradeTab, (Component), (), (),
                         (_itemName, _deliveryText, _deliveryTimeText, _coinAmountText, _gemAmountText, _description,
                          _gemSpeedUpText, _watchAdText, _itemImage, _progressTimeImage, _car, _groupProperties,
                          _groupButton, _instantDelivery, _freeCaption, _timeGroup, _carSkeleton, _buttonBuy,
                          _buttonSpeedDiamond, _buttonSpeedWatchAd, _maxMark, _lockMark, _tierText))
};

}  // namespace velmora
