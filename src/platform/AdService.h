#pragma once

#include <string>

#include "engine/core/Event.h"

namespace velmora {

/// What an ad network tells about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// The events of one kind of ad, each with the ad unit it concerns. All are raised on the main thread.
struct AdEvents {
    Event<const std::string&> onLoaded, onClicked, onDisplayed, onHidden;
    Event<const std::string&, int> onLoadFailed, onDisplayFailed;
    Event<const std::string&, const AdInfo&> onRevenuePaid;
};

struct RewardedAdEvents : AdEvents {
    Event<const std::string&> onReceivedReward;
};

/// A mediated ad network. Every load is answered by a loaded or a failed event; a show ends in a display failure, or
/// in a hidden event, with the reward before it if it was earned.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    /// Raises `onInitialized` once it is ready; asking again after that changes nothing.
    virtual void Initialize() = 0;
    /// The network's own settings are at hand, which reports of revenue need.
    virtual bool HasConfiguration() const = 0;

    virtual void LoadRewardedAd(std::string_view adUnit) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnit) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnit) = 0;

    virtual void LoadInterstitial(std::string_view adUnit) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnit) const = 0;
    virtual void ShowInterstitial(std::string_view adUnit) = 0;

    /// At the bottom centre of the screen, on black, hidden until shown.
    virtual void CreateBanner(std::string_view adUnit) = 0;
    virtual void ShowBanner(std::string_view adUnit) = 0;
    virtual void HideBanner(std::string_view adUnit) = 0;

    Event<> onInitialized;
    RewardedAdEvents rewarded;
    AdEvents interstitial;
    AdEvents banner;
};

}  // namespace velmora
