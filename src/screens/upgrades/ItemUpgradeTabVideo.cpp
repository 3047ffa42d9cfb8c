#include <algorithm>

#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "platform/SaveStore.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/ItemUpgradeTab.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeTimes.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/remote/RemoteValues.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/ShopDoor.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Catalog";
constexpr int kDefaultMaxAds = 5;

/// The day of the last counted video, as its midnight; today when there is none or it does not read.
DateTime StoredAdDay() {
    const std::string stored = PlayerPrefs::GetString(ItemUpgradeTab::keyWatchAdTime);
    const auto parsed = DateTime::Parse(stored + "T00:00:00");
    return parsed ? *parsed : TimeManager::GetNow().Date();
}

/// The day that a video counts for: today, or the day of the last one counted while the clock reads earlier, so
/// that setting the clock back and then right again opens no second count for that day.
std::string CountedDay() {
    return std::max(StoredAdDay(), TimeManager::GetNow().Date()).ToString().substr(0, 10);
}

}  // namespace

void ItemUpgradeTab::ShowShop() {
    ShopDoor::Open();
}

void ItemUpgradeTab::UpdateWatchAdButton() {
    SceneObject& button = _buttonSpeedWatchAd->Object();
    if (UserDataManager::GetCurrentLevel() < kLevelsBeforeAd) {
        button.SetActive(false);
        return;
    }
    const DateTime day = StoredAdDay();
    const double days = (TimeManager::GetNow() - day).TotalDays();
    if (days > 1) PlayerPrefs::SetInt(keyWatchAdCount, 0);
    const int most = RemoteValues::GetInt("MAX_UPGRADE_AD_COUNT", kDefaultMaxAds);
    button.SetActive(PlayerPrefs::GetInt(keyWatchAdCount) < most || days >= 1);
}

void ItemUpgradeTab::OnWatchVideo(Bought callback) {
    if (!_data || IsGuarded()) return;
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    _buttonSpeedWatchAd->SetInteractable(false);
    adCallback = std::move(callback);
    AdManager::Instance()->ShowRewardVideo(kOffer,
                                           WhileAlive(this, [this](bool earned) { OnWatchAdComplete(earned); }));
}

void ItemUpgradeTab::OnWatchAdComplete(bool isDone) {
    _buttonSpeedWatchAd->SetInteractable(true);
    if (!isDone) return;
    AnalyticHelper::LogEvent(fmt::format("reward_ads_complete_{}", kOffer));
    WatchAdSpeedUp(std::exchange(adCallback, nullptr));
}

void ItemUpgradeTab::WatchAdSpeedUp(const Bought& callback) {
    if (!_data) return;
    // The video's count for the day and the time that it takes off are stored together, or neither.
    AppService<SaveStore>().Transact([&] {
        PlayerPrefs::SetInt(keyWatchAdCount, PlayerPrefs::GetInt(keyWatchAdCount) + 1);
        PlayerPrefs::SetString(keyWatchAdTime, CountedDay());
        const int id = _data->id;
        const Upgrade record = UserDataManager::GetUpgradeInfoById(id);
        // The upgrade may have finished while the video played: there is nothing left to speed up.
        if (!record.upgrading) {
            UpdateWatchAdButton();
            return;
        }
        const int64_t left = std::max<int64_t>(0, UpgradeTimes::SecondsLeft(*_data, record, TimeManager::GetNow()));
        if (static_cast<double>(left) / 60.0 <= minDuration) {
            BuySpeedUp(true);
            UpdateWatchAdButton();
            return;
        }
        if (_catalog) _catalog->SetStateLockingPanel(true);
        UserDataManager::SetHalfTime(id, left / 2);
        _userdata = UserDataManager::GetUpgradeInfoById(id);
        const int64_t halved =
            std::max<int64_t>(0, UpgradeTimes::SecondsLeft(*_data, _userdata, TimeManager::GetNow()));
        const double total = NextTier().upgradeTime * 60.0;
        const float fill = total > 0 ? static_cast<float>((total - static_cast<double>(halved)) / total) : 1;
        DriveCar(fill);
        StartTask(DriveAfterAd());
        UserDataManager::LocalSave();
        _buttonBuy->Object().SetActive(false);
        _groupButton->SetActive(true);
        if (callback) callback(false, id);
        UpdateWatchAdButton();
    });
}

Task ItemUpgradeTab::DriveAfterAd() {
    // Stopped early, or with the tab out of sight, the drive still hands the new time to the engine.
    const Tween drive = carDrive;
    while (drive.IsActive() && Object().IsActive()) co_await NextFrame();
    RestartCountdown();
}

void ItemUpgradeTab::RestartCountdown() {
    if (_catalog) _catalog->SetStateLockingPanel(false);
    if (!_data) return;
    GlobalFunction::Instance()->UpdateCountdown(_data->id, _data->name, 1);
}

}  // namespace velmora
