#pragma once

#include <functional>
#include <string>

#include "platform/AdService.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Rewarded videos for whoever offers one. It brings up the ad network, retrying every 30 s, keeps one rewarded ad
/// and one interstitial loaded, backing off after failures, and reports what each ad shown has earned.
///
/// A caller tests `IsRewardVideoLoaded` first and, on false, says "Can't load video". Each `ShowRewardVideo` is
/// answered exactly once: true once the reward is earned, false when the video fails, is closed before its end, or is
/// replaced by another show.
class AdManager : public SingletonMonoBehavior<AdManager> {
public:
    using OnClosed = std::function<void(bool earned)>;

    /// False also starts a load, so that asking again a little later may succeed. The offer's name changes nothing.
    bool IsRewardVideoLoaded(std::string_view placement);
    void ShowRewardVideo(std::string_view placement, OnClosed actionCloseAd);
    /// A video shown has not been answered yet.
    bool IsShowingRewardVideo() const { return static_cast<bool>(_actionCloseAd); }

    // Present, but the game shows no interstitial and no banner.
    bool IsInterstitialLoaded();
    void ShowInterstitial();
    float GetLastTimeWatchAds() const { return lastTimeWatchInter; }
    void ToggleBannerVisibility(bool isEnable);
    const std::string& GetAppKey() const { return MaxSdkKey; }
    Event<> OnAdsWatchDone;

    bool isBannerShowing = false;
    bool isRequestingInter = false;
    bool isRequestingReward = false;
    bool isInterShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    float lastTimeWatchInter = 0;
    bool isInited = false;
    bool isLastTimeAdsYouWatchVideoReward = false;

    /// The wait before the next load after this many failures in a row.
    static float RetryDelay(int attempt);

private:
    void OnCreate() override;
    void OnStart() override;
    Task InitializeUntilReady();
    void OnSdkInitialized();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeBannerAds();
    void ReportRevenue(const AdInfo& info);
    /// Answers the caller of the video being shown, if any.
    void Answer(bool earned);
    void EndShowing(bool wasRewarded);
    void LoadLater(float seconds, void (AdManager::*load)());

    /// The ad account and its units, from the service settings.
    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    OnClosed _actionCloseAd;

    BOOST_DESCRIBE_CLASS(AdManager, (SingletonMonoBehavior<AdManager>), (), (), ())
};

/// Whether a rewarded video for `offer` can be shown now. When it cannot, the player is told "Can't load video", so
/// that no button that offers one is ever dead; but not while another video is on its way: a second tap on a button
/// that has just asked for one asks for nothing, and has nothing to say.
bool IsRewardVideoReadyElseSay(std::string_view offer);

}  // namespace velmora
