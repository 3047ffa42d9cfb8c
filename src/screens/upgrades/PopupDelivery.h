#pragma once

#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class CanvasGroup;
class Image;
class ScrollView;
class Skeleton;
class Text;
struct UpgradeInfoSprite;

/// One tile of the delivery: the new look of an item.
class ItemDelivery : public Component {
public:
    void Init(Sprite sprite, int itemId);

    int id = 0;

private:
    Ref<Image> image;
    OptionalRef<Text> label;

    BOOST_DESCRIBE_CLASS(ItemDelivery, (Component), (), (), (image, label))
};

/// The delivery of finished upgrades in the lobby: the van opens its door, a parcel drops out, and the parcel opens on
/// a row of the items in their new tiers. OK marks them delivered and hands over to the reveal in the hotel.
class PopupDelivery : public AbsUICanvas {
public:
    /// Item id to tier.
    using Items = std::vector<std::pair<int, int>>;

    void StartLayer() override;
    void ShowLayer() override;

    /// Those already delivered in this hotel are left out. `callback` runs on OK.
    void Init(const Items& listGlobalUpgrade, Action callback);
    /// While it is open: an item that finishes, or finishes another tier. `callback` runs at once.
    void AddItem(int id, int value, const Action& callback);

    static bool IsThisItemShowed(int id, int value);
    static void SetThisItemShowed(int id, int value);

    const Items& Listed() const { return _listUpgrade; }

private:
    void OnDisable() override;

    void OnScrollValueChanged(Vec2 position);
    void SetupNextPrevButton();
    void OnNextClick();
    void OnPreviousClick();
    void ScrollBy(int step, Button& button);
    void OnReceiveClick();
    Task Receive();
    Task ShowParcel();
    void AutoScroll();
    void OnOkayClick();
    Task AddTile(int id, int tier);
    Sprite TierPicture(int id, int tier) const;

    Ref<ScrollView> _upgradedItem;
    Ref<CanvasGroup> _upgradedItemGroup;
    Ref<Button> _buttonReceive, _buttonOkay, _buttonPrevious, _buttonNext;
    /// The parcel takes taps once it has landed.
    Ref<Button> _buttonParcel;
    Ref<Skeleton> _graphicBox, _graphicCar;
    /// Says what to do, until the parcel is opened.
    OptionalRef<SceneObject> _hint;
    ObjectTemplate _prefabsItem;
    /// [0] the parcel's drop, [1] the row's rise.
    std::vector<Vec2> basePos, targetPos;

    /// The hotel's tier pictures.
    const UpgradeInfoSprite* _infoSprite = nullptr;
    Action callback;
    int childIndex = 0;
    Items _listUpgrade;
    std::vector<Ref<ItemDelivery>> listItem;
    bool isReceived = false;
    /// The van's arrival of the latest showing.
    RoutineHandle arrival;

    BOOST_DESCRIBE_CLASS(PopupDelivery, (AbsUICanvas), (), (),
                         (_upgradedItem, _upgradedItemGroup, _buttonReceive, _buttonOkay, _buttonPrevious, _buttonNext,
                          _buttonParcel, _graphicBox, _graphicCar, _hint, _prefabsItem, basePos, targetPos))
};

}  // namespace velmora
