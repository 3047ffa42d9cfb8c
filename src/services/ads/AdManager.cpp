/*
 * Runs the ad service by reacting to its events. OnCreate copies the key and unit ids, OnStart
 * subscribes and keeps asking for initialization, and OnSdkInitialized then wires up the three
 * kinds of ad and starts their first loads. From there a failed load of a rewarded ad or
 * interstitial schedules the next try, and a closed one requests its successor. The callback of a
 * shown video waits in _actionCloseAd until Answer takes it out, so the first outcome is the one
 * that counts. Revenue events of all three kinds meet in ReportRevenue.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/ServiceSettings.h"
#include "shell/language/LanguageManager.h"
#include "shell/utilities/Yielders.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

constexpr float kInitializeInterval = 30;
constexpr int kLongestBackOff = 6;
constexpr std::string_view kRevenueSource = "mediation";

AdService& Ads() {
    return AppService<AdService>();
}

}  // namespace

// The wait doubles with each failure up to the sixth: attempt 1 gives 2 seconds, attempt 3 gives
// 8, and attempt 6 or later gives 64.
float AdManager::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(kLongestBackOff, attempt)));
}

void AdManager::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    const ServiceSettings& settings = AppService<ServiceSettings>();
    MaxSdkKey = settings.adSdkKey;
    InterstitialAdUnitId = settings.adInterstitialUnit;
    RewardedAdUnitId = settings.adRewardedUnit;
    BannerAdUnitId = settings.adBannerUnit;
}

void AdManager::OnStart() {
    // Subscribed before the first Initialize call, so the answer is heard even if it comes during
    // that call.
    Ads().onInitialized.Add(this, &AdManager::OnSdkInitialized);
    Ads().SetSdkKey(MaxSdkKey);
    StartRoutine(InitializeUntilReady());
}

Task AdManager::InitializeUntilReady() {
    // Asks again every 30 seconds until OnSdkInitialized sets isInited; the loop sees the flag
    // when its current wait is over.
    while (!isInited) {
        Ads().Initialize();
        co_await Yielders::Get(kInitializeInterval);
    }
}

void AdManager::OnSdkInitialized() {
    isInited = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Rewarded videos

void AdManager::InitializeRewardedAds() {
    RewardedAdEvents& events = Ads().rewarded;
    events.onLoaded.Add(this, [this](const std::string&) {
        Log::Debug("Rewarded ad loaded");
        // A finished load frees the request flag and resets the back-off, so the next failure
        // waits 2 seconds again.
        isRequestingReward = false;
        rewardedRetryAttempt = 0;
    });
    events.onLoadFailed.Add(this, [this](const std::string&, int code) {
        Log::Debug("Rewarded ad failed to load with error code: {}", code);
        // Counted before the delay is worked out, so the first failure uses attempt 1.
        rewardedRetryAttempt += 1;
        isRequestingReward = false;
        // A video being shown is answered when it ends; a failed load has no say in it.
        LoadLater(RetryDelay(rewardedRetryAttempt), &AdManager::LoadRewardedAd);
    });
    events.onDisplayFailed.Add(this, [this](const std::string&, int code) {
        Log::Debug("Rewarded ad failed to display with error code: {}", code);
        // The caller learns at once that nothing was earned. EndShowing is not called, so
        // OnAdsWatchDone stays silent and the time of the last ad watched is unchanged.
        Answer(false);
        isInterShowing = false;
        isRequestingReward = false;
        LoadRewardedAd();
    });
    events.onDisplayed.Add(this, [](const std::string&) { Log::Debug("Rewarded ad displayed"); });
    events.onClicked.Add(this, [](const std::string&) { Log::Debug("Rewarded ad clicked"); });
    events.onReceivedReward.Add(this, [this](const std::string&) {
        Log::Debug("Rewarded ad received reward");
        // Answer empties the stored callback and EndShowing clears isInterShowing, so when
        // onHidden follows, its own calls find nothing left to answer or to end. The caller hears
        // of its reward before OnAdsWatchDone is raised.
        Answer(true);
        EndShowing(true);
    });
    events.onHidden.Add(this, [this](const std::string&) {
        Log::Debug("Rewarded ad dismissed");
        // Cleared first, because LoadRewardedAd turns back while a request is marked as open.
        isRequestingReward = false;
        LoadRewardedAd();
        if (isInterShowing) EndShowing(true);
        // Closed before the reward: the caller learns that it has earned nothing.
        Answer(false);
    });
    events.onRevenuePaid.Add(this, [this](const std::string&, const AdInfo& info) {
        Log::Debug("Rewarded ad revenue paid");
        ReportRevenue(info);
    });
    LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
    // Lets one request run at a time: a caller that polls IsRewardVideoLoaded during a load, or a
    // retry that comes due then, starts no second one. The event handlers for loaded, failed and
    // hidden ads clear the flag.
    if (isRequestingReward) return;
    isRequestingReward = true;
    Log::Debug("Loading Reward...");
    Ads().LoadRewardedAd(RewardedAdUnitId);
}

bool AdManager::IsRewardVideoLoaded(std::string_view /*placement*/) {
    if (Ads().IsRewardedAdReady(RewardedAdUnitId)) return true;
    LoadRewardedAd();
    return false;
}

bool IsRewardVideoReadyElseSay(std::string_view offer) {
    const Ref<AdManager> ads = AdManager::Instance();
    if (ads->IsShowingRewardVideo()) return false;
    if (ads->IsRewardVideoLoaded(offer)) return true;
    UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_cant_load_video"), true);
    return false;
}

void AdManager::ShowRewardVideo(std::string_view /*placement*/, OnClosed actionCloseAd) {
    Answer(false);  // The show before it, if still open, is given up.
    isInterShowing = true;
    // Stored before the ad service is called, so an event raised within that call already finds
    // the callback it has to answer.
    _actionCloseAd = std::move(actionCloseAd);
    Ads().ShowRewardedAd(RewardedAdUnitId);
}

void AdManager::Answer(bool earned) {
    // The member is emptied before the callback runs. The callback may therefore start another
    // video itself: the new callback is stored in the empty member and is not wiped when this call
    // returns.
    if (OnClosed answer = std::exchange(_actionCloseAd, {})) answer(earned);
}

void AdManager::EndShowing(bool wasRewarded) {
    // Listeners run before the fields below change, so during the event isInterShowing and
    // lastTimeWatchInter still hold their earlier values.
    OnAdsWatchDone.Raise();
    lastTimeWatchInter = static_cast<float>(Time::Elapsed());
    isInterShowing = false;
    isLastTimeAdsYouWatchVideoReward = wasRewarded;
}

// Interstitials and the banner, loaded but never shown

void AdManager::InitializeInterstitialAds() {
    // Follows the same cycle as the rewarded ads but with its own request flag and failure count,
    // so trouble with one kind does not lengthen the waits of the other.
    AdEvents& events = Ads().interstitial;
    events.onLoaded.Add(this, [this](const std::string&) {
        Log::Debug("Interstitial loaded");
        isRequestingInter = false;
        interstitialRetryAttempt = 0;
    });
    events.onLoadFailed.Add(this, [this](const std::string&, int code) {
        Log::Debug("Interstitial failed to load with error code: {}", code);
        interstitialRetryAttempt += 1;
        isRequestingInter = false;
        LoadLater(RetryDelay(interstitialRetryAttempt), &AdManager::LoadInterstitial);
    });
    events.onDisplayFailed.Add(this, [this](const std::string&, int code) {
        Log::Debug("Interstitial failed to display with error code: {}", code);
        // As with rewarded ads, the flag has to be cleared before the load, or the guard in
        // LoadInterstitial would drop it.
        isRequestingInter = false;
        LoadInterstitial();
    });
    events.onHidden.Add(this, [this](const std::string&) {
        Log::Debug("Interstitial dismissed");
        EndShowing(false);
        isRequestingInter = false;
        LoadInterstitial();
    });
    events.onRevenuePaid.Add(this, [this](const std::string&, const AdInfo& info) {
        Log::Debug("Interstitial revenue paid");
        ReportRevenue(info);
    });
    LoadInterstitial();
}

void AdManager::LoadInterstitial() {
    if (isRequestingInter) return;
    isRequestingInter = true;
    Log::Debug("Loading Inter...");
    Ads().LoadInterstitial(InterstitialAdUnitId);
}

bool AdManager::IsInterstitialLoaded() {
    // A miss also starts a load, so a later call may succeed.
    if (Ads().IsInterstitialReady(InterstitialAdUnitId)) return true;
    LoadInterstitial();
    return false;
}

void AdManager::ShowInterstitial() {
    isInterShowing = true;
    Ads().ShowInterstitial(InterstitialAdUnitId);
}

void AdManager::InitializeBannerAds() {
    // The handlers are in place before CreateBanner, so its first events are heard. A failed
    // banner load is just logged here; no retry is scheduled by this class.
    AdEvents& events = Ads().banner;
    events.onLoaded.Add(this, [](const std::string&) { Log::Debug("Banner ad loaded"); });
    events.onLoadFailed.Add(
        this, [](const std::string&, int code) { Log::Debug("Banner ad failed to load with error code: {}", code); });
    events.onClicked.Add(this, [](const std::string&) { Log::Debug("Banner ad clicked"); });
    events.onRevenuePaid.Add(this, [this](const std::string&, const AdInfo& info) {
        Log::Debug("Banner ad revenue paid");
        ReportRevenue(info);
    });
    Ads().CreateBanner(BannerAdUnitId);
}

void AdManager::ToggleBannerVisibility(bool isEnable) {
    isBannerShowing = isEnable;
    isEnable ? Ads().ShowBanner(BannerAdUnitId) : Ads().HideBanner(BannerAdUnitId);
}

void AdManager::ReportRevenue(const AdInfo& info) {
    // Without an ad configuration neither attribution nor analytics receives anything.
    if (!Ads().HasConfiguration()) return;
    AppService<AttributionService>().TrackAdRevenue(
        {std::string(kRevenueSource), info.revenue, "USD", info.networkName, info.adUnitId, info.placement});
    // Straight to the service: ad revenue is counted even before the rest of analytics is ready.
    const AnalyticsParameter parameters[] = {
        {"placement", std::string_view(info.placement)},
        {"network", std::string_view(info.networkName)},
        {"value", info.revenue},
        {"currency", std::string_view("USD")},
    };
    AppService<AnalyticsService>().LogEvent({"ad_revenue", parameters});
}

void AdManager::LoadLater(float seconds, void (AdManager::*load)()) {
    // The lambda captures nothing and takes its values as parameters on purpose: parameters are
    // copied into the coroutine's frame and survive the wait, while captures would live in the
    // temporary lambda object, which is gone by the time the coroutine resumes.
    StartOnObject([](AdManager* self, float seconds, void (AdManager::*load)()) -> Task {
        co_await Seconds(seconds);
        (self->*load)();
    }(this, seconds, load));
}

}  // namespace velmora
