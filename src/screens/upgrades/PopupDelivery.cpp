/*
 * Filters item and tier pairs against saved marks, plays the arrival of a parcel, then shows the
 * remaining items as a scrolling row of tiles. Init resets the layer and starts an AddTile
 * coroutine for each item, ShowLayer starts the arrival, and a tap runs Receive, whose fade leads
 * into AutoScroll. The automatic scroll, the player's own scrolling and the arrow buttons share
 * childIndex, and each refreshes the arrows after changing it. OK writes the marks, runs the
 * callback and closes, all in one save transaction.
 */
#include "screens/upgrades/PopupDelivery.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/SaveStore.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/utilities/Extended.h"
#include "shell/utilities/UIExtensions.h"

namespace velmora {
namespace {

// Part of the saved data: changing the text or the order of its fields would orphan existing
// marks, and delivered items would appear again. Item 12 at tier 2 in location 1 of region 0 gives
// DELIVERY_SHOWED_ITEM_ID_12_VALUE_2_HOTEL1_REGION_0.
constexpr std::string_view KEY_IS_SHOWED = "DELIVERY_SHOWED_ITEM_ID_{0}_VALUE_{1}_HOTEL{2}_REGION_{3}";
constexpr float kDoorDelay = 0.2f;
constexpr float kDrop = 0.7f;
constexpr float kRowDelay = 0.4f;
constexpr float kRowRise = 0.3f;
constexpr float kButtonScroll = 0.2f;
constexpr float kAutoScroll = 0.3f;
constexpr float kAutoScrollDelay = 1;

// Uses the current location and region, so a mark has to be written and read while the same hotel
// is current.
std::string ShowedKey(int id, int value) {
    return fmt::format(fmt::runtime(KEY_IS_SHOWED), id, value, UserDataManager::GetCurrentLocation(),
                       UserDataManager::GetCurrentRegion());
}

}  // namespace

void ItemDelivery::Init(Sprite sprite, int itemId) {
    id = itemId;
    image->sprite = sprite;
    // Called after the sprite is assigned, because the native size comes from it.
    image->SetNativeSize();
    if (label) {
        const ItemSprite* art = GameDataManager::Instance()->GetUpgradeInfoSprite().Find(itemId);
        if (art) label->SetText(Localized(art->name));
    }
}

bool PopupDelivery::IsThisItemShowed(int id, int value) {
    // The key's presence is the mark; the stored number is not read.
    return PlayerPrefs::HasKey(ShowedKey(id, value));
}

void PopupDelivery::SetThisItemShowed(int id, int value) {
    PlayerPrefs::SetInt(ShowedKey(id, value), 1);
}

void PopupDelivery::StartLayer() {
    AbsUICanvas::StartLayer();
    _upgradedItem->onValueChanged.Add(this, &PopupDelivery::OnScrollValueChanged);
    _buttonNext->onClick.Add(this, &PopupDelivery::OnNextClick);
    _buttonPrevious->onClick.Add(this, &PopupDelivery::OnPreviousClick);
    _buttonReceive->onClick.Add(this, &PopupDelivery::OnReceiveClick);
    _buttonParcel->onClick.Add(this, &PopupDelivery::OnReceiveClick);
    _buttonOkay->onClick.Add(this, &PopupDelivery::OnOkayClick);
}

// Refills the layer from the start. The list passed in must not be the one returned by Listed(),
// which is cleared here before the argument is read.
void PopupDelivery::Init(const Items& listGlobalUpgrade, Action onOkay) {
    callback = nullptr;
    listItem.clear();
    _listUpgrade.clear();
    isReceived = false;
    // Taken at each filling rather than once: the layer may outlive a change of hotel.
    _infoSprite = &GameDataManager::Instance()->GetUpgradeInfoSprite();

    SceneObject& row = _upgradedItem->Object();
    row.SetActive(false);
    Extended::RemoveAllChild(&_upgradedItem->Content());
    _upgradedItem->SetNormalizedPosition(0, 0);
    _buttonReceive->Object().SetActive(true);
    _buttonReceive->SetInteractable(true);
    _buttonOkay->Object().SetActive(false);
    _graphicBox->Object().SetActive(false);
    // Stays off until ShowParcel has landed the parcel, while _buttonReceive can be pressed from
    // the start.
    _buttonParcel->SetInteractable(false);
    if (_hint) _hint->SetActive(true);
    row.SetAnchoredPosition(basePos.at(1));
    childIndex = 0;

    for (const auto& [id, tier] : listGlobalUpgrade) {
        // Marks are kept per tier, so an item delivered at tier 1 is listed again when it arrives
        // with tier 2.
        if (!IsThisItemShowed(id, tier)) _listUpgrade.emplace_back(id, tier);
    }
    // The numbers go into the coroutine by value, since it resumes a frame later, when this loop
    // is over.
    for (const auto& [id, tier] : _listUpgrade) StartTask(AddTile(id, tier));
    SetupNextPrevButton();
    callback = std::move(onOkay);
}

// The tier is a direct index, so tier 2 takes the third picture. An unknown item or a tier outside
// the list gives an empty sprite.
Sprite PopupDelivery::TierPicture(int id, int tier) const {
    const ItemSprite* art = _infoSprite ? _infoSprite->Find(id) : nullptr;
    if (art && tier >= 0 && static_cast<size_t>(tier) < art->sprites.size()) return art->sprites[tier];
    return {};
}

Task PopupDelivery::AddTile(int id, int tier) {
    ItemDelivery& tile = _prefabsItem.Instantiate<ItemDelivery>(&_upgradedItem->Content());
    const Ref<ItemDelivery> kept(&tile);
    // Listed before the wait, so the tiles keep the order of the items and can be counted at once.
    // The picture and id follow a frame later, if the tile still exists.
    listItem.push_back(kept);
    co_await NextFrame();
    if (kept) kept->Init(TierPicture(id, tier), id);
}

// Unlike Init, this does not consult the saved marks. With item 3 listed at tier 1, adding 3 at
// tier 2 changes that entry, while adding item 5 appends an entry and a tile.
void PopupDelivery::AddItem(int id, int value, const Action& onAdded) {
    const auto listed = std::ranges::find(_listUpgrade, id, &std::pair<int, int>::first);
    if (listed != _listUpgrade.end()) {
        // A further tier of an item on show takes the place of its tile.
        listed->second = value;
        for (const Ref<ItemDelivery>& tile : listItem) {
            if (tile && tile->id == id) tile->Init(TierPicture(id, value), id);
        }
    } else {
        _listUpgrade.emplace_back(id, value);
        StartTask(AddTile(id, value));
    }
    // Runs before a new tile has its picture, which AddTile sets a frame later.
    if (onAdded) onAdded();
    SetupNextPrevButton();
}

void PopupDelivery::ShowLayer() {
    AbsUICanvas::ShowLayer();
    // A popup that waited in the queue was shown once as it was made: that arrival gives way, or its parcel would
    // drop while the van is still driving in.
    arrival.Kill();
    arrival = StartTask(ShowParcel());
}

Task PopupDelivery::ShowParcel() {
    // Puts the van back to its starting pose, since an earlier showing may have left the door
    // open.
    _graphicCar->SetToSetupPose();
    co_await Seconds(kDoorDelay);
    if (const TrackEntryPtr door = _graphicCar->SetAnimation(0, "mo_cua", false)) co_await Completion(door);
    SceneObject& parcel = _graphicBox->Object();
    parcel.SetAnchoredPosition(basePos.at(0));
    parcel.SetActive(true);
    AnchoredMoveTo(&parcel, targetPos.at(0), kDrop).SetEase(Ease::OutElastic);
    if (const TrackEntryPtr bounce = _graphicBox->SetAnimation(0, "idle_hopdong", true)) co_await Completion(bounce);
    // The receive button may have opened the parcel during the drop; it must not become tappable
    // again after that.
    if (!isReceived) _buttonParcel->SetInteractable(true);
}

void PopupDelivery::OnReceiveClick() {
    // Both the button and the parcel lead here, and the flag lets just the first tap through until
    // the next Init.
    if (std::exchange(isReceived, true)) return;
    _buttonOkay->Object().SetActive(true);
    _buttonParcel->SetInteractable(false);
    _buttonReceive->Object().SetActive(false);
    if (_hint) _hint->SetActive(false);
    StartTask(Receive());
}

Task PopupDelivery::Receive() {
    // The receive button works before the parcel has appeared, so an early press waits here until
    // ShowParcel activates the box.
    co_await Until([this] { return _graphicBox->Object().IsActive(); });
    _graphicBox->SetAnimation(0, "animation", false);
    // Queued on the same track, so the open idle loop follows the opening animation instead of
    // replacing it.
    _graphicBox->QueueAnimation(0, "idle_hopmo", true);

    SceneObject& row = _upgradedItem->Object();
    // Made transparent before it is activated, so the row does not flash at full opacity before
    // the fade.
    _upgradedItemGroup->alpha = 0;
    row.SetActive(true);
    // The fade and the rise run together after the pause, so AutoScroll starts about 0.4 + 0.3 =
    // 0.7 seconds later.
    Sequence(this)
        .AppendInterval(kRowDelay)
        .Append(FadeTo(_upgradedItemGroup.Get(), 1, kRowRise).SetEase(Ease::OutQuad))
        .Join(AnchoredMoveTo(&row, targetPos.at(1), kRowRise).SetEase(Ease::OutSine))
        .OnComplete(this, &PopupDelivery::AutoScroll);
}

// Moves one tile at a time, with each finished scroll starting the next until the last tile. The
// count is read again at every step, so a tile added meanwhile is visited too.
void PopupDelivery::AutoScroll() {
    const int count = static_cast<int>(listItem.size());
    if (childIndex + 1 >= count) return;
    SceneObject* next = listItem[childIndex + 1] ? &listItem[childIndex + 1]->Object() : nullptr;
    UIExtensions::ScrollToCeneter(*_upgradedItem, next, 0, kAutoScroll, kAutoScrollDelay,
                                  WhileAlive(this, [this, target = childIndex + 1] {
                                      // Does not pull the index back if the player is already
                                      // further on: with a target of 2 and the index at 4, it
                                      // stays 4 and the next stop is 5.
                                      childIndex = std::max(childIndex, target);
                                      SetupNextPrevButton();
                                      AutoScroll();
                                  }));
}

void PopupDelivery::OnScrollValueChanged(Vec2 position) {
    const int count = static_cast<int>(listItem.size());
    const float x = position.x;
    if (x > 0 && x < 1) {
        // Splits the scroll range into equal parts, one per tile: with four tiles, x = 0.6 gives
        // 2.4 and so index 2.
        childIndex = static_cast<int>(std::floor(x * static_cast<float>(count)));
    } else if (x >= 1) {
        childIndex = count - 1;
    } else {
        childIndex = 0;
    }
    // An empty list would give -1 above. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp requires.
    childIndex = std::clamp(childIndex, 0, std::max(0, count - 1));
    SetupNextPrevButton();
}

// Counts the listed items rather than the tiles. Of three items, the first shows just the next
// arrow, the middle one both, and the last just the previous arrow.
void PopupDelivery::SetupNextPrevButton() {
    const int count = static_cast<int>(_listUpgrade.size());
    if (count < 2) {
        _buttonNext->Object().SetActive(false);
        _buttonPrevious->Object().SetActive(false);
    } else if (childIndex + 1 >= count) {
        _buttonNext->Object().SetActive(false);
        _buttonPrevious->Object().SetActive(true);
    } else {
        _buttonNext->Object().SetActive(true);
        _buttonPrevious->Object().SetActive(childIndex != 0);
    }
}

void PopupDelivery::OnNextClick() {
    ScrollBy(1, *_buttonNext);
}

void PopupDelivery::OnPreviousClick() {
    ScrollBy(-1, *_buttonPrevious);
}

void PopupDelivery::ScrollBy(int step, Button& button) {
    const int target = childIndex + step;
    // Leaves before the button is disabled, because the completion below is what enables it again.
    if (target < 0 || target >= static_cast<int>(listItem.size()) || !listItem[target]) return;
    button.SetInteractable(false);
    const Ref<Button> kept(&button);
    UIExtensions::ScrollToCeneter(*_upgradedItem, &listItem[target]->Object(), 0, kButtonScroll, 0,
                                  WhileAlive(this, [this, kept, target] {
                                      // Sets the exact target at the end, since
                                      // OnScrollValueChanged derives its own index from the
                                      // position while the row moves.
                                      childIndex = target;
                                      SetupNextPrevButton();
                                      if (kept) kept->SetInteractable(true);
                                  }));
}

void PopupDelivery::OnOkayClick() {
    // Every item of the parcel is marked delivered at once, or none is.
    AppService<SaveStore>().Transact([this] {
        // Taken out first, so the list is already empty when the callback runs and a repeated
        // press has nothing left to mark.
        const Items delivered = std::exchange(_listUpgrade, {});
        for (const auto& [id, tier] : delivered) SetThisItemShowed(id, tier);
        _buttonOkay->Object().SetActive(false);
        // Cleared before it is called, so it runs at most once for each Init, and it runs before
        // the layer closes.
        if (Action reveal = std::exchange(callback, nullptr)) reveal();
        Close();
    });
}

void PopupDelivery::OnDisable() {
    AbsUICanvas::OnDisable();
    Tweens::Kill(&Object());
    // Covers the direct children; tweens on deeper objects are not reached by this loop.
    for (SceneObject* child : Object().Children()) Tweens::Kill(child);
}

}  // namespace velmora
