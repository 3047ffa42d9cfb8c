/*
 * Runs the popup that pays diamonds for a watched video, with one button that does two jobs. The
 * first press plays the video, and an earned one turns the button into a claim through
 * OnWatchVideoDone. The next press pays, stores the day's count and either sets the popup up for
 * another round or closes it. The flag isComplete tells the two presses apart, and the stored
 * count is what the lobby's icon and the day-change handler work with.
 */
#include "lobby/videos/UI_WatchVideoLobby.h"

#include <string>

#include "data/UserDataManager.h"
#include "lobby/UI_Lobby.h"
#include "lobby/daily/WalletFlight.h"
#include "lobby/videos/WatchVideoIcon.h"
#include "platform/SaveStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/remote/RemoteValues.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Main_Menu";
constexpr std::string_view kRemoteCount = "MAX_COMMERCIALBREAK_AD_COUNT";
constexpr std::string_view kRemoteGems = "MAX_COMMERCIALBREAK_GEM_VALUE";
constexpr int kDefaultCount = 2, kDefaultGems = 1;

}  // namespace

bool UI_WatchVideoLobby::IsAvailableToShowAds() {
    // No key means that nothing was claimed since the last reset, so even a remote limit of 0 does
    // not hold back the first video.
    if (!PlayerPrefs::HasKey(KEY_SAVE_AMOUNT_WATCHED_VIDEO)) return true;
    return PlayerPrefs::GetInt(KEY_SAVE_AMOUNT_WATCHED_VIDEO) < RemoteValues::GetInt(kRemoteCount, kDefaultCount);
}

void UI_WatchVideoLobby::ResetAmountWatchVideoLobby(int day) {
    // A zero or negative day change keeps the count, so setting the clock back gives no new
    // videos.
    if (day > 0) PlayerPrefs::DeleteKey(KEY_SAVE_AMOUNT_WATCHED_VIDEO);
}

void UI_WatchVideoLobby::StartLayer() {
    AbsUICanvas::StartLayer();
    objBlock->SetActive(false);
    btnWatch->onClick.Add(this, &UI_WatchVideoLobby::OnClickWatchVideo);
    maxAmountWatchVideo = RemoteValues::GetInt(kRemoteCount, kDefaultCount);
    maxGemPerWatch = RemoteValues::GetInt(kRemoteGems, kDefaultGems);
}

void UI_WatchVideoLobby::ShowLayer() {
    AbsUICanvas::ShowLayer();
    objRewardDiamond->SetActive(false);
    objGift->SetActive(true);
    txtWatchAds->SetLanguageId("video_lobby_watch");
    if (objVideoMark) objVideoMark->SetActive(true);
    if (txtAmount) txtAmount->SetLanguageId("video_lobby_amount", maxGemPerWatch);
    isComplete = false;
}

void UI_WatchVideoLobby::OnClickWatchVideo() {
    if (isComplete) {
        // Cleared before paying, so that one earned video pays for one press.
        isComplete = false;
        const int count = PlayerPrefs::GetInt(KEY_SAVE_AMOUNT_WATCHED_VIDEO) + 1;
        // The diamonds and the day's count are stored together, so that a quit between them cannot pay twice.
        AppService<SaveStore>().Transact([&] {
            UserDataManager::UpdateUserAsset(RewardType::DIAMOND, maxGemPerWatch, SourceCurrency::WATCH_VIDEO);
            FlyToWallet(*this, RewardType::DIAMOND, *objRewardDiamond);
            PlayerPrefs::SetInt(KEY_SAVE_AMOUNT_WATCHED_VIDEO, count);
        });
        // With a limit of 2 and 1 already stored, count is 2 and the popup closes. With nothing
        // stored before, it is 1 and ShowLayer puts the button back to watching.
        if (count >= maxAmountWatchVideo) {
            if (const auto lobby = UI_Lobby::Instance()) {
                // This comes after the transaction because each icon reads the stored count again
                // in Refresh.
                for (WatchVideoIcon* icon : lobby->Object().GetAllBelow<WatchVideoIcon>(Search::All)) icon->Refresh();
            }
            Close();
        } else {
            ShowLayer();
        }
        return;
    }
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    objBlock->SetActive(true);
    AdManager::Instance()->ShowRewardVideo(kOffer, WhileAlive(this, [this](bool earned) { OnWatchVideoDone(earned); }));
}

void UI_WatchVideoLobby::OnWatchVideoDone(bool isDone) {
    objBlock->SetActive(false);
    // An unearned video only lifts the block; the button still offers to watch.
    if (!isDone) return;
    txtWatchAds->SetLanguageId("video_lobby_claim");
    if (objVideoMark) objVideoMark->SetActive(false);
    objRewardDiamond->SetActive(true);
    objGift->SetActive(false);
    isComplete = true;
    AnalyticHelper::LogEvent(fmt::format("reward_ads_complete_{0}", kOffer));
}

}  // namespace velmora
