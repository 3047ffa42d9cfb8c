/*
 * Sells one life from a popup, for diamonds or for a finished reward video. Either way the life is
 * stored in one SaveStore transaction with its cost, the diamonds or the day's video count, and
 * then Granted closes the popup and runs the waiting callback. isGranted is cleared at each
 * showing and set by Granted, so a late video result or another tap after that does nothing. The
 * video count sits in PlayerPrefs until the day-change handler deletes its key.
 */
#include "lobby/lives/UI_OutOfLive.h"

#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/widgets/Text.h"
#include "platform/SaveStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/remote/RemoteValues.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/ShopDoor.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Out_Of_Lives";

}  // namespace

void UI_OutOfLive::StartLayer() {
    AbsUICanvas::StartLayer();
    btnBuy->onClick.Add(this, &UI_OutOfLive::OnClickBuyDiamond);
    btnWatchDiamond->onClick.Add(this, &UI_OutOfLive::OnWatchVideo);
    txtAmountDiamond->SetText(std::to_string(kPrice));
    maxAmountWatchVideo = RemoteValues::GetInt("MAX_POPUPLIFE_AD_COUNT", 3);
}

void UI_OutOfLive::ShowLayer() {
    AbsUICanvas::ShowLayer();
    isGranted = false;
}

void UI_OutOfLive::OnDisable() {
    AbsUICanvas::OnDisable();
    // A popup dismissed without a life must not leave its callback behind for the next opening.
    callback = nullptr;
}

void UI_OutOfLive::OnClickBuyDiamond() {
    if (isGranted) return;
    if (UserDataManager::GetAmountDataAsset(RewardType::DIAMOND) < kPrice) {
        UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_not_enough_diamond"),
                                 WhileAlive(this, [this](bool isChoose) { OnUserChoose(isChoose); }), true);
        return;
    }
    // The price and the life are stored together: a quit between them would keep the diamonds and lose the life.
    AppService<SaveStore>().Transact([] {
        UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -kPrice, SourceCurrency::BY_LIFE);
        LivesManager::Instance()->GiveLive(1);
    });
    Granted();
}

void UI_OutOfLive::OnUserChoose(bool isChoose) {
    if (isChoose) ShopDoor::Open();
}

void UI_OutOfLive::OnWatchVideo() {
    if (isGranted) return;
    // A missing key counts as no videos yet. With a limit of 3, counts 0, 1 and 2 may still watch,
    // and 3 gets the limit message.
    const int count = PlayerPrefs::GetInt(KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY, 0);
    if (count >= maxAmountWatchVideo) {
        UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_watch_limit", maxAmountWatchVideo), true);
        return;
    }
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    AdManager::Instance()->ShowRewardVideo(std::string(kOffer),
                                           WhileAlive(this, [this](bool isdone) { OnWatchVideoDone(isdone); }));
}

void UI_OutOfLive::OnWatchVideoDone(bool isdone) {
    if (!isdone || isGranted) return;
    // The life and the day's count of videos are stored together, so that a quit cannot spend a video for nothing.
    AppService<SaveStore>().Transact([] {
        LivesManager::Instance()->GiveLive(1);
        // Read afresh inside the transaction, since time has passed since the check at the tap.
        const int count = PlayerPrefs::GetInt(KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY, 0);
        PlayerPrefs::SetInt(KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY, count + 1);
    });
    AnalyticHelper::LogEvent(fmt::format("reward_ads_complete_{0}", kOffer));
    Granted();
}

void UI_OutOfLive::Granted() {
    isGranted = true;
    // Taken out before Close, because OnDisable clears the member and the waiting action would be
    // lost.
    Action then = std::exchange(callback, nullptr);
    Close();
    if (then) then();
}

void UI_OutOfLive::DayAfterLastTimeGoRefill(int day) {
    if (day > 0) PlayerPrefs::DeleteKey(KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY);
}

}  // namespace velmora
