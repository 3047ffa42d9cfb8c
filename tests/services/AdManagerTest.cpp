#include "platform/desktop/DesktopAds.h"
#include "services/ads/AdManager.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

class AdManagerTest : public PlatformTest {
public:
    AdManagerTest() {
        Register<AdManager>();
        ads = Make(R"({"AdManager": {}})").Get<AdManager>();
        Play(1);
    }

    DesktopAds& Network() { return dynamic_cast<DesktopAds&>(AppService<AdService>()); }

    /// Shows a video and plays on; the answers it got, in order.
    std::vector<bool> Watch(AdScript script) {
        Network().script = script;
        std::vector<bool> answers;
        ads->ShowRewardVideo("Catalog", [&](bool earned) { answers.push_back(earned); });
        Play(0.2f);
        return answers;
    }

    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, BacksOffLongerAfterEachFailedLoadUpToAMinute) {
    const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 0; attempt < 9; ++attempt) EXPECT_EQ(AdManager::RetryDelay(attempt), expected[attempt]);

    // The first video was loaded at the start; a failed show starts the next load, which fails, and so does each
    // try after it, 2 and then 4 s later. A load takes half a second.
    Network().script = AdScript::Fail;
    ads->ShowRewardVideo("Main_Menu", {});
    Play(0.6f + 2.5f + 4.5f);
    EXPECT_EQ(ads->rewardedRetryAttempt, 3);

    Network().script = AdScript::Reward;
    Play(8.5f);
    EXPECT_EQ(ads->rewardedRetryAttempt, 0);
    EXPECT_TRUE(ads->IsRewardVideoLoaded("Main_Menu"));
}

TEST_F(AdManagerTest, EveryShowIsAnsweredOnceAndTrueOnlyForTheReward) {
    int watchedToTheEnd = 0;
    ads->OnAdsWatchDone.Add(nullptr, [&] { ++watchedToTheEnd; });

    EXPECT_TRUE(ads->IsRewardVideoLoaded("Double_Coin"));
    EXPECT_THAT(Watch(AdScript::Reward), testing::ElementsAre(true));
    EXPECT_EQ(watchedToTheEnd, 1);

    // Until the next video has loaded there is none to show, and a show that is tried all the same fails.
    EXPECT_FALSE(ads->IsRewardVideoLoaded("Double_Coin"));
    EXPECT_THAT(Watch(AdScript::Reward), testing::ElementsAre(false));
    Play(1);

    EXPECT_THAT(Watch(AdScript::Close), testing::ElementsAre(false));
    Play(1);
    EXPECT_THAT(Watch(AdScript::Fail), testing::ElementsAre(false));
    Network().script = AdScript::Reward;
    Play(3);

    // A show that replaces another gives the first its answer at once.
    std::vector<bool> first;
    ads->ShowRewardVideo("Catalog", [&](bool earned) { first.push_back(earned); });
    EXPECT_THAT(Watch(AdScript::Reward), testing::ElementsAre(false));
    EXPECT_THAT(first, testing::ElementsAre(false));
    EXPECT_FALSE(ads->isInterShowing);
}

}  // namespace
}  // namespace velmora
