#pragma once

#include <set>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "platform/AdService.h"

namespace velmora {

/// What the desktop's ads do when one is shown.
enum class AdScript {
    Show,    ///< A test video of our own plays in the window, with a countdown and a close button.
    Reward,  ///< Unseen, it is watched to the end.
    Close,   ///< Unseen, it is closed before the reward.
    Fail,    ///< Every load and every show fails.
};

/// An ad network that needs no account and shows no one's ads: its "videos" are a picture of the game's own, plainly
/// marked as a test. It raises every event that a real network does, in the same order, a frame or more later.
class DesktopAds : public AdService, public Tracked {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -23;

    AdScript script = AdScript::Show;
    /// Rewarded videos asked for since this was made, for tools that check how often one tap asks.
    int rewardedShowsAsked = 0;

    void SetSdkKey(std::string_view key) override { sdkKey = key; }
    void Initialize() override;
    bool HasConfiguration() const override { return initialized; }

    void LoadRewardedAd(std::string_view adUnit) override { Load(rewarded, adUnit); }
    bool IsRewardedAdReady(std::string_view adUnit) const override { return ready.contains(Key(rewarded, adUnit)); }
    void ShowRewardedAd(std::string_view adUnit) override {
        ++rewardedShowsAsked;
        Show(rewarded, adUnit);
    }

    void LoadInterstitial(std::string_view adUnit) override { Load(interstitial, adUnit); }
    bool IsInterstitialReady(std::string_view adUnit) const override {
        return ready.contains(Key(interstitial, adUnit));
    }
    void ShowInterstitial(std::string_view adUnit) override { Show(interstitial, adUnit); }

    void CreateBanner(std::string_view adUnit) override { Load(banner, adUnit); }
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}

private:
    using Key_ = std::pair<const AdEvents*, std::string>;
    static Key_ Key(const AdEvents& kind, std::string_view adUnit) { return {&kind, std::string(adUnit)}; }

    void Load(AdEvents& kind, std::string_view adUnit);
    void Show(AdEvents& kind, std::string_view adUnit);
    Task Play(AdEvents& kind, std::string adUnit);
    void Finish(AdEvents& kind, const std::string& adUnit, bool earned);

    std::string sdkKey;
    bool initialized = false;
    bool initializing = false;
    std::set<Key_> ready;
};

}  // namespace velmora
