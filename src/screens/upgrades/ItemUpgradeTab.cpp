/*
 * Sells the next tier of the chosen item and shows its delivery. Init fills the tab for one of
 * four cases: locked, at the last tier, on its way, or for sale; the last two also subscribe to
 * the engine's events. BuyUpgrade and BuySpeedUp change wallet and upgrade inside one save
 * transaction and leave the counting to GlobalFunction. Its ticks come back through OnCountdown,
 * which moves the bar, the price and the car, and its end through OnCountComplete. `_userdata` is
 * a copy of the save record, so steps that depend on the current state read the record again.
 */
#include "screens/upgrades/ItemUpgradeTab.h"

#include <cmath>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/SaveStore.h"
#include "screens/popups/UI_NotEnoughCurrencyPopUp.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeInfo.h"
#include "screens/upgrades/UpgradeTimes.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/remote/RemoteValues.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

// Minutes; used when the remote value is not available, and compared with the time left in
// OnCountdown.
constexpr int kDefaultMinDuration = 15;
constexpr float kCarDrive = 1.5f;
constexpr Vec2 kCarAtRest{0, 17.5f};
constexpr float kStaticCarY = 19;

// Accepts an empty reference and does nothing then; the overloads for texts and buttons need a set
// one.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Text>& text, bool shown) {
    text->Object().SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    button->Object().SetActive(shown);
}

struct TabEvents {
    Event<int, int> onUpgradeFinish;
};

}  // namespace

int ItemUpgradeTab::minDuration = kDefaultMinDuration;

Event<int, int>& ItemUpgradeTab::onUpgradeFinish() {
    return AppState<TabEvents>().onUpgradeFinish;
}

void ItemUpgradeTab::SetCatalog(PopupCatalog* catalog) {
    _catalog = catalog;
}

// Reads the remote value once per tab, although the result is shared by all tabs through the
// static field.
void ItemUpgradeTab::InitOnce() {
    if (std::exchange(isInited, true)) return;
    minDuration = RemoteValues::GetInt("MIN_DURATION_UPGRADE_AD", kDefaultMinDuration);
}

void ItemUpgradeTab::Subscribe() {
    GlobalFunction::onCountdownTimeChange().Add(this, &ItemUpgradeTab::OnCountdown);
    GlobalFunction::onComplete().Add(this, &ItemUpgradeTab::OnCountComplete);
}

void ItemUpgradeTab::Unsubscribe() {
    GlobalFunction::onCountdownTimeChange().RemoveAll(this);
    GlobalFunction::onComplete().RemoveAll(this);
}

// A disabled tab gets no more ticks; Init subscribes again when it shows an item that can still be
// upgraded.
void ItemUpgradeTab::OnDisable() {
    Unsubscribe();
}

// The tier after the current one, held at the last entry. With four entries, tier 1 gives entry 2,
// and tier 3 gives entry 3 again instead of running past the end. The list must have at least one
// entry.
const UpgradeData& ItemUpgradeTab::NextTier() const {
    const size_t next = std::min(static_cast<size_t>(_userdata.tier) + 1, _data->upgradeInfo.size() - 1);
    return _data->upgradeInfo[next];
}

// Holds the tier within the pictures there are: with three sprites, tier 5 shows the third and a
// negative tier the first. Without art the sprite is empty.
Sprite ItemUpgradeTab::TierSprite(int tier) const {
    const ItemSprite* art = ArtOf(_data->id);
    if (!art || art->sprites.empty()) return {};
    return art->sprites[std::clamp<size_t>(static_cast<size_t>(std::max(0, tier)), 0, art->sprites.size() - 1)];
}

// Unlike the picture, the words are not held at the last entry: a tier beyond the descriptions
// gets an empty text.
void ItemUpgradeTab::ShowTier(int tier) {
    _itemImage->sprite = TierSprite(tier);
    if (!_tierText) return;
    const ItemSprite* art = ArtOf(_data->id);
    const auto index = static_cast<size_t>(std::max(0, tier));
    _tierText->SetText(art && index < art->descriptions.size() ? Localized(art->descriptions[index]) : "");
}

// The preference key under which OnCountdown stores the seconds left.
std::string ItemUpgradeTab::NameKey() const {
    return UpgradeTimes::NameKey(_data->id, _data->name);
}

float ItemUpgradeTab::BarWidth() const {
    return _progressTimeImage->Object().Size().x;
}

// Can be called again for another item at any time. It drops the old subscription first, so that
// no handler is added twice, and keeps a pointer to `data`, which must therefore outlive its use
// here. Locked and finished items return early, which leaves the tab unsubscribed and `isInit`
// false, so BuyUpgrade ignores taps for them.
void ItemUpgradeTab::Init(const ItemData& data, const Upgrade& userdata, bool isMax, bool isLocked) {
    Unsubscribe();
    InitOnce();
    isInit = false;
    _data = &data;
    _userdata = userdata;
    isMaxUpgrade = isMax;
    const ItemSprite* art = ArtOf(data.id);
    _itemName->SetText(Localized(art ? art->name : data.name));
    _description->SetText(art ? Localized(art->description) : "");
    _progressTimeImage->fillAmount = 0;
    // A drive still running for the previous item would go on moving the car after the reset
    // below.
    carDrive.Kill();
    _carSkeleton->Object().SetAnchoredPosition({0, _carSkeleton->Object().AnchoredPosition().y});
    if (_maxMark) _maxMark->SetActive(isMax && !isLocked);
    if (_lockMark) _lockMark->SetActive(isLocked);

    // Comes before the check for the last tier, so a locked item is shown as locked whatever
    // `isMax` says.
    if (isLocked) {
        ShowTier(0);
        _itemImage->effect.greyscale = true;
        for (const auto& hidden : {_timeGroup, _groupButton, _instantDelivery}) SetShown(hidden, false);
        SetShown(_deliveryText, false);
        SetShown(_buttonBuy, false);
        _groupProperties->Object().SetActive(false);
        // The stored level counts from zero: a value of 4 is shown to the player as 5.
        _description->SetText(Localized("upgrade_locked", data.levelUnlock + 1));
        return;
    }
    _itemImage->effect.greyscale = false;
    if (isMax) {
        for (const auto& hidden : {_timeGroup, _groupButton, _instantDelivery}) SetShown(hidden, false);
        SetShown(_deliveryText, false);
        SetShown(_buttonBuy, false);
        ShowTier(userdata.tier);
        _groupProperties->Object().SetActive(true);
        _groupProperties->Init(data, userdata, true);
        return;
    }

    SetShown(_timeGroup, true);
    SetShown(_deliveryText, true);
    SetShown(_buttonBuy, true);
    _groupProperties->Object().SetActive(true);
    SetShown(_groupButton, false);
    SetShown(_instantDelivery, false);
    SetShown(_freeCaption, false);
    SetShown(_gemSpeedUpText->Object().Parent(), true);
    UpdateWatchAdButton();

    const UpgradeData& next = NextTier();
    if (userdata.upgrading) {
        SetShown(_groupButton, true);
        SetShown(_buttonBuy, false);
        // An upgrade whose time has run out but which is not finished yet would give a negative
        // number; it is shown as 0.
        const int64_t left = std::max<int64_t>(0, UpgradeTimes::SecondsLeft(data, userdata, TimeManager::GetNow()));
        _deliveryTimeText->SetText(UpgradeTimes::CountdownText(left));
        const double total = next.upgradeTime * 60.0;
        // The share of the time that has passed. A tier of 10 minutes has 600 seconds; with 150
        // left the bar stands at (600 - 150) / 600 = 0.75. A tier without time counts as full,
        // which also avoids a division by zero.
        const float fill = total > 0 ? static_cast<float>((total - static_cast<double>(left)) / total) : 1;
        _progressTimeImage->fillAmount = fill;
        _gemSpeedUpText->SetText(std::to_string(UpgradeTimes::SpeedUpPrice(static_cast<double>(left))));
        _car->Object().SetActive(false);
        SetShown(_deliveryText, false);
        _carSkeleton->Object().SetActive(true);
        DriveCar(fill);
    } else {
        _carSkeleton->Object().SetActive(false);
        _carSkeleton->Object().SetLocalPosition(kCarAtRest);
        _car->Object().SetActive(true);
        SetShown(_deliveryText, true);
    }
    // The picture shows what is being bought or delivered, not what the player has: at tier 1 it
    // is that of tier 2.
    ShowTier(userdata.tier + 1);
    SetShown(_gemAmountText->Object().Parent(), next.upgradeGemValue != 0);
    _coinAmountText->SetText(std::to_string(next.upgradeCoinValue));
    _gemAmountText->SetText(std::to_string(next.upgradeGemValue));
    _groupProperties->Init(data, userdata, false);
    // Has to follow the branches above, which show the delivery text for an item that is not on
    // its way.
    if (next.upgradeTime == 0) {
        SetShown(_timeGroup, false);
        SetShown(_deliveryText, false);
        SetShown(_instantDelivery, true);
    }
    // While nothing runs, the full time of the tier stands where the countdown will be.
    if (!userdata.upgrading) _deliveryTimeText->SetText(UpgradeTimes::CountdownText(next.upgradeTime * 60LL));
    Subscribe();
    isInit = true;
}

// Starts the car towards the place that matches the bar. The local position is counted from the
// middle of the bar: with a width of 200 and a fill of 0.75 the target is 150 - 100 = 50. The old
// drive is stopped first, so that two tweens never pull at the same object.
void ItemUpgradeTab::DriveCar(float fill) {
    if (_carSkeleton->HasAnimation("run")) _carSkeleton->QueueAnimation(0, "run", false);
    carDrive.Kill();
    const float width = BarWidth();
    carDrive =
        MoveXTo(&_carSkeleton->Object(), Space::Local, fill * width - width / 2, kCarDrive).SetEase(Ease::OutQuart);
}

// Asking also arms the guard, so call it once per tap. A tap at 10.0 seconds blocks others until
// 10.4; one at 10.3 is refused but does not lengthen the block.
bool ItemUpgradeTab::IsGuarded() {
    // A second tap of a quick double tap lands on whatever the first has put under the finger.
    if (Time::Elapsed() < guardUntil) return true;
    guardUntil = Time::Elapsed() + kTapGuard;
    return false;
}

// Marks the upgrade as running in the save, then lets the engine count or finish it. Callers wrap
// it in a transaction, so that the payment and the upgrade are stored together.
bool ItemUpgradeTab::StartTier(const std::function<void()>& pay) {
    const int id = _data->id;
    const std::string name = _data->name;
    const bool takesTime = NextTier().upgradeTime > 0;
    // A tier without time runs for no time at all, so that the engine finishes it like any other.
    UserDataManager::SetUpgrading(id);
    if (takesTime) {
        // The 1 is no duration: any positive number makes the engine work the time out from the
        // save, which is why the record is marked as running before this.
        GlobalFunction::Instance()->UpdateCountdown(id, name, 1);
        pay();
        // The copy must show the running state, as it was taken before the purchase.
        _userdata = UserDataManager::GetUpgradeInfoById(id);
    } else {
        // Paid before the engine is told, because a count of 0 finishes the tier at once.
        pay();
        GlobalFunction::Instance()->UpdateCountdown(id, name, 0);
    }
    return takesTime;
}

// Takes one of three ways: too few coins opens an offer to cover the gap with diamonds, too few
// diamonds opens the shop, and otherwise the tier is bought. The callback is called only for a
// tier that takes time; an instant one is reported by the engine's completion event.
void ItemUpgradeTab::BuyUpgrade(const Bought& callback, bool isTut) {
    if (!isInit || IsGuarded()) return;
    // A reference of its own, so that the end of the method can check whether the button still
    // exists before enabling it.
    const Ref<Button> button = _buttonBuy;
    button->SetInteractable(false);
    AnalyticHelper::LogEvent(fmt::format("click_catalog_{}", _data->name));
    const UpgradeData& next = NextTier();
    const int coinNeed = next.upgradeCoinValue, gemNeed = next.upgradeGemValue;
    const int coins = UserDataManager::GetCoin(), gems = UserDataManager::GetGem();

    if (coins < coinNeed) {
        const int rate = GameDataManager::Instance()->GetGemExchangeRate();
        const int asked = UpgradeTimes::ExchangeGems(coinNeed, coins, rate, gemNeed);
        const int id = _data->id;
        // The answer comes later, so the wallet and prices of this moment are captured with it,
        // and WhileAlive drops it if the tab is gone by then.
        UI_NotEnoughCurrencyPopUp::OpenNotEnoughCurrencyPopUp(
            coinNeed - coins, coins, asked,
            WhileAlive(this, [this, id, coinNeed, gemNeed, coins, gems, rate, asked, callback, isTut] {
                const Upgrade record = UserDataManager::GetUpgradeInfoById(id);
                // Bought meanwhile, or the wallet has changed since the offer was made.
                if (!_data || _data->id != id || record.upgrading || record.tier != _userdata.tier) return;
                // Checks the offer against its own numbers, then the wallet of today. With 400
                // coins, a price of 1000 coins and 5 diamonds, 70 diamonds held and a rate of 10,
                // 400 + 10 * 65 = 1050 is enough. Coins or diamonds spent since then lead to the
                // shop instead.
                if (coins + rate * (gems - gemNeed) < coinNeed || UserDataManager::GetGem() < asked ||
                    UserDataManager::GetCoin() < coins) {
                    ShowShop();
                    return;
                }
                // The coins, the diamonds and the upgrade they buy are stored together, or none of them.
                AppService<SaveStore>().Transact([&] {
                    const bool takesTime = StartTier([coins, asked] {
                        // Takes the coins held when the offer was made, not the full price; coins
                        // earned since stay in the wallet. If 400 were offered and 450 are there
                        // now, 50 remain.
                        UserDataManager::UpdateUserAsset(RewardType::COIN, -coins, SourceCurrency::CATALOG);
                        // The only diamond charge on this way; `gemNeed` already went into the
                        // calculation of `asked`.
                        UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -asked, SourceCurrency::CATALOG);
                    });
                    if (takesTime) {
                        ShowRunning(isTut);
                        if (callback) callback(false, id);
                    }
                    UserDataManager::LocalSave();
                });
            }));
    } else if (gems < gemNeed) {
        ShowShop();
    } else {
        const int id = _data->id;
        // The price, the upgrade and the step of the recommended path that it passes are stored together.
        AppService<SaveStore>().Transact([&] {
            const bool takesTime = StartTier([coinNeed, gemNeed] {
                UserDataManager::UpdateUserAsset(RewardType::COIN, -coinNeed, SourceCurrency::CATALOG);
                // A tier without a diamond price makes no diamond booking at all.
                if (gemNeed) UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -gemNeed, SourceCurrency::CATALOG);
            });
            if (takesTime) {
                ShowRunning(isTut);
                if (callback) callback(false, id);
            }
            UserDataManager::LocalSave();
        });
    }
    if (button) button->SetInteractable(true);
}

// Switches from the buying view to the running one without a new Init, which would reset the bar
// and the car.
void ItemUpgradeTab::ShowRunning(bool isTut) {
    SetShown(_buttonBuy, false);
    SetShown(_groupButton, true);
    _car->Object().SetActive(false);
    SetShown(_deliveryText, false);
    _carSkeleton->Object().SetActive(true);
    // Whatever the bar shows at the moment; for a fresh purchase Init left it at 0, so the car
    // starts at the left end unless a tick has come in already.
    const float fill = _progressTimeImage->fillAmount;
    _carSkeleton->Object().SetAnchoredPosition({fill * BarWidth(), _carSkeleton->Object().AnchoredPosition().y});
    UpdateWatchAdButton();
    // In the tutorial the caption takes the place of the diamond price, so just one of the two is
    // visible.
    SetShown(_freeCaption, isTut);
    SetShown(_gemSpeedUpText->Object().Parent(), !isTut);
    // Priced from the whole time of the tier, as it has only just started; the ticks replace it
    // with the price of the time left.
    _gemSpeedUpText->SetText(
        std::to_string(static_cast<int>(std::ceil(NextTier().upgradeTime / UpgradeTimes::kMinutesPerDiamond))));
}

// Finishes the running upgrade now, for diamonds or, with `isFree`, for nothing. The free way
// skips both the tap guard and the check of the wallet.
void ItemUpgradeTab::BuySpeedUp(bool isFree) {
    if (!_data) return;
    if (!isFree && IsGuarded()) return;
    const int id = _data->id;
    const std::string name = _data->name;
    const Upgrade record = UserDataManager::GetUpgradeInfoById(id);
    // Only an upgrade that still runs is sped up: one that has finished meanwhile would give a tier for nothing.
    if (!record.upgrading) return;
    const Ref<Button> button = _buttonSpeedDiamond;
    button->SetInteractable(false);
    // Priced from the real time left; the stored seconds are still written at every step.
    const int64_t left = std::max<int64_t>(0, UpgradeTimes::SecondsLeft(*_data, record, TimeManager::GetNow()));
    const int price = UpgradeTimes::SpeedUpPrice(static_cast<double>(left));
    if (!isFree && UserDataManager::GetGem() < price) {
        ShowShop();
        button->SetInteractable(true);
        return;
    }
    // The diamonds and the tier that they bring forward are stored together.
    AppService<SaveStore>().Transact([&] {
        // A price of 0 makes no booking, but the upgrade is still finished below.
        if (!isFree && price) UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -price, SourceCurrency::CATALOG);
        GlobalFunction::Instance()->UpdateCountdown(id, name, 0);
        UserDataManager::LocalSave();
    });
    if (button) button->SetInteractable(true);
}

// Called for every running upgrade, so ticks of other items are dropped. A match of either the id
// or the name is enough.
void ItemUpgradeTab::OnCountdown(int id, int64_t count, const std::string& name) {
    if (!_data || (id != _data->id && name != _data->name)) return;
    PlayerPrefs::SetFloat(NameKey(), static_cast<float>(count));
    _gemSpeedUpText->SetText(std::to_string(UpgradeTimes::SpeedUpPrice(static_cast<double>(count))));
    // With the default of 15 minutes, 900 seconds left already offer to finish the upgrade, while
    // 901 still offer to halve the time.
    _watchAdText->SetText(Localized(count / 60.0 <= minDuration ? "upgrade_ad_free" : "upgrade_ad_double"));
    _deliveryTimeText->SetText(UpgradeTimes::CountdownText(count));
    const double total = NextTier().upgradeTime * 60.0;
    const float fill = total > 0 ? static_cast<float>((total - static_cast<double>(count)) / total) : 1;
    _progressTimeImage->fillAmount = fill;
    const TrackEntryPtr current = _carSkeleton->Current(0);
    // The car is set in place only when its drive has ended and its animation has played out;
    // otherwise each tick would tear it out of the movement.
    if (!carDrive.IsActive() && (!current || current->IsComplete())) {
        _carSkeleton->Object().SetAnchoredPosition({fill * BarWidth(), _carSkeleton->Object().AnchoredPosition().y});
    }
}

// Reads the record from the save, because the copy in the tab still holds the tier from before the
// end.
void ItemUpgradeTab::OnCountComplete(int id, const std::string& name) {
    if (!_data || (id != _data->id && name != _data->name)) return;
    const Upgrade record = UserDataManager::GetUpgradeInfoById(_data->id);
    const int last = static_cast<int>(_data->upgradeInfo.size()) - 1;
    carDrive.Kill();
    // Entries are counted from 0, so with four of them tier 3 is the last and nothing is left to
    // sell.
    if (record.tier >= last) {
        for (const auto& hidden : {_timeGroup, _groupButton, _instantDelivery}) SetShown(hidden, false);
        SetShown(_deliveryText, false);
        _carSkeleton->Object().SetActive(false);
        SetShown(_buttonBuy, false);
        ShowTier(record.tier);
        _groupProperties->Init(*_data, record, true);
        if (_maxMark) _maxMark->SetActive(true);
        _deliveryTimeText->SetText(UpgradeTimes::CountdownText(_data->upgradeInfo[last].upgradeTime * 60LL));
    } else {
        SetShown(_deliveryText, true);
        _car->Object().SetActive(true);
        _carSkeleton->Object().SetActive(false);
        _carSkeleton->Object().SetAnchoredPosition({0, kStaticCarY});
        // Stays within the list, since this branch is reached only when the tier is below the last
        // one.
        _deliveryTimeText->SetText(UpgradeTimes::CountdownText(_data->upgradeInfo[record.tier + 1].upgradeTime * 60LL));
    }
}

// In world coordinates, as is the position of the speed-up button, so a caller need not know where
// the tab sits.
Vec2 ItemUpgradeTab::BuyButtonPosition() const {
    return _buttonBuy->Object().WorldPosition();
}

Vec2 ItemUpgradeTab::SpeedUpButtonPosition() const {
    return _buttonSpeedDiamond->Object().WorldPosition();
}

}  // namespace velmora
