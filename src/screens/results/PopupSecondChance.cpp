/*
 * Offers to continue a lost level for diamonds. `Init` sets the texts and price, `SetAction` the
 * two outcomes, and exactly one of those is meant to run: accepting takes `callback` and drops
 * `exit`, quitting does the reverse. Accepting therefore closes through the base class, because
 * this class's own `Close` is the quitting path.
 */
#include "screens/results/PopupSecondChance.h"

#include "data/UserDataManager.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/remote/RemoteValues.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/ShopDoor.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Second_Chance";

// Rests on the order of the enum: the values before `coin` are the broken conditions, so a new
// value must go on the right side of it.
bool IsBrokenCondition(MissionFailType type) {
    return static_cast<int>(type) < static_cast<int>(MissionFailType::coin);
}

bool IsMissedTarget(MissionFailType type) {
    return !IsBrokenCondition(type) && type != MissionFailType::none;
}

}  // namespace

void PopupSecondChance::StartLayer() {
    AbsUICanvas::StartLayer();
    _buttonQuit->onClick.Add(this, &PopupSecondChance::Close);
    _buttonOK->onClick.Add(this, &PopupSecondChance::OnOkayClick);
    _buttonWatchAd->onClick.Add(this, &PopupSecondChance::OnWatchAd);
    maxCounterWatchAds = RemoteValues::GetInt("MAX_SECONDCHANCE_AD_COUNT", 30);
}

void PopupSecondChance::ShowLayer() {
    AbsUICanvas::ShowLayer();
    ReloadStateShowAds();
}

// The video is never offered: the count is kept for the day it is.
void PopupSecondChance::ReloadStateShowAds() {
    _buttonWatchAd->Object().SetActive(false);
}

// With `none` neither branch runs, and the pictures and title stay as they were.
void PopupSecondChance::Init(MissionFailType type, std::string_view title, std::string_view content, int amount) {
    if (IsBrokenCondition(type)) {
        _secondChanceImageGroup->SetActive(true);
        _bonusGuestImage->SetActive(false);
        _titleText->SetText(title);
    } else if (IsMissedTarget(type)) {
        _secondChanceImageGroup->SetActive(false);
        _bonusGuestImage->SetActive(true);
        // A missed target ignores the `title` passed in and says whether time or guests ran out.
        _titleText->SetText(GamePlayController::Instance()->IsTimeOver() ? Localized("chance_time_over")
                                                                         : Localized("chance_guests_over"));
    }
    _contentText->SetText(content);
    _priceText->SetText(fmt::format("{}", amount));
    amountDiamond = amount;
}

void PopupSecondChance::SetAction(Action continueAction, Action exitAction) {
    callback = std::move(continueAction);
    exit = std::move(exitAction);
}

void PopupSecondChance::OnOkayClick() {
    // Checked before `callback` is taken, so the offer still stands after a visit to the shop.
    if (UserDataManager::GetGem() < amountDiamond) {
        ShopDoor::Open();
        return;
    }
    // Taken before paying, so that a second tap finds nothing to pay for.
    Action paid = std::exchange(callback, nullptr);
    exit = nullptr;
    // Without a level to go on with there is nothing to pay for: the offer only closes.
    if (!paid) {
        AbsUICanvas::Close();
        return;
    }
    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -amountDiamond, SourceCurrency::SECOND_CHANCE);
    // Closed before the action runs, so the level goes on without the popup over it. `paid` is a
    // local because `OnDisable` empties the members.
    AbsUICanvas::Close();
    paid();
}

// Also the quit button's handler. The exit action has to run before the base closes, as
// `OnDisable` clears it.
void PopupSecondChance::Close() {
    callback = nullptr;
    CallOnce(exit);
    AbsUICanvas::Close();
}

// Drops whatever was not run, so that an old action cannot fire when the popup is next shown.
void PopupSecondChance::OnDisable() {
    AbsUICanvas::OnDisable();
    callback = exit = nullptr;
}

void PopupSecondChance::OnWatchAd() {
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    _buttonWatchAd->SetInteractable(false);
    AdManager::Instance()->ShowRewardVideo(std::string(kOffer),
                                           WhileAlive(this, [this](bool isdone) { OnWatchAdDone(isdone); }));
}

void PopupSecondChance::OnWatchAdDone(bool isdone) {
    if (!isdone) return;
    _buttonWatchAd->SetInteractable(true);
    AnalyticHelper::LogEvent(fmt::format("reward_ads_complete_{}", kOffer));
    Action paid = std::exchange(callback, nullptr);
    exit = nullptr;
    // The base version again, since a completed video counts as accepting.
    AbsUICanvas::Close();
    if (paid) paid();
    const std::string key(key_save_time_watch_second_chance_ads);
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
    _buttonWatchAd->Object().SetActive(false);
}

void PopupSecondChance::OnDayChange(int day) {
    // The count survives a call with 0, which is no change of day.
    if (day > 0) PlayerPrefs::DeleteKey(key_save_time_watch_second_chance_ads);
}

}  // namespace velmora
