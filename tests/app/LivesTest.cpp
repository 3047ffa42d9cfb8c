/*
 * Drives a running game through the ways in which lives are spent, regained over time, given and
 * made infinite. The tests change lives through LivesManager, move time with restarts, suspensions
 * or one stretched frame, then compare the count, the wait and the displayed texts. The numbers
 * rest on a full count of five and thirty minutes for a life.
 */
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Canvas.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

class LivesTest : public GameTest {
public:
    void SetUp() override { Enter(); }

    void Enter() {
        Drive("until targets objButtonStart\n tap objButtonStart\n until scene GamePlay\n until loading false");
    }

    // The minutes pass while the game is not running; a negative number sets the clock back.
    void Restart(int minutes) {
        Drive(fmt::format("restart {}", minutes));
        Enter();
    }

    static LivesManager& Lives() { return *LivesManager::Instance(); }

    static void Spend(int count) {
        while (count-- > 0) EXPECT_TRUE(Lives().ConsumeLife());
    }

    /// As one long frame, and the one in which a life that is due arrives.
    void PlayFor(double minutes) {
        session.clock->Advance(TimeSpan::FromMinutes(minutes));
        // Scales one frame up to the whole span: 20 minutes are 1200 seconds, so the scale is 1200
        // times the frame rate. It must be back at 1 before the second frame, or that one would
        // cover the span again.
        Time::SetScale(static_cast<float>(minutes * 60 * Session::kFrameRate));
        session.Frame();
        Time::SetScale(1);
        session.Frame();
    }

    static double MinutesToNext() { return Lives().SecondsToNextLife() / 60; }
};

/// Starting the game takes some seconds.
constexpr double kSlack = 0.5;

TEST_F(LivesTest, TimeAwayGivesLivesBack) {
    Spend(5);
    EXPECT_FALSE(Lives().ConsumeLife());
    Restart(0);
    Drive("expect lives 0");
    Restart(65);
    Drive("expect lives 2");
    // Of the 65 minutes, 60 gave two lives and 5 count towards the third, which leaves 25.
    EXPECT_NEAR(MinutesToNext(), 25, kSlack);

    PlayFor(20);
    // After 20 more minutes 5 are left, so 40 away give the third life after 5 and the fourth
    // after 30 more. The 600 that follow stop at five.
    Drive("expect lives 2\n suspend 40\n expect lives 4\n suspend 600\n expect lives 5");
    EXPECT_EQ(MinutesToNext(), 0);

    Lives().GiveLive(2);
    Restart(0);
    Drive("expect lives 5");
}

TEST_F(LivesTest, AClockSetBackLengthensNeitherTheWaitNorInfiniteLives) {
    Spend(2);
    Restart(-600);
    Drive("expect lives 3");
    // The wait starts over at 30 minutes; it does not grow to 630.
    EXPECT_NEAR(MinutesToNext(), 30, kSlack);
    Drive("suspend -600\n expect lives 3\n suspend 30\n expect lives 4");

    Lives().GiveInifinite(10);
    Drive("suspend -600");
    EXPECT_EQ(Lives().RemainingTimeString(), "09:59");
}

TEST_F(LivesTest, InfiniteLivesFromTheWalletAddUpAndOutlastARestart) {
    Spend(2);
    for (int grant = 0; grant < 2; ++grant) UserDataManager::UpdateUserAsset(RewardType::INFINITY_HEART, 30, {});
    Spend(9);
    Lives().GiveLive(1);
    Drive("expect lives 3");
    PlayFor(31);
    Drive("expect lives 4");

    // 31 and 28 make 59 of the 60 minutes granted, so one more minute ends them.
    Restart(28);
    EXPECT_TRUE(Lives().HasInfiniteLives());
    Drive("suspend 1");
    EXPECT_FALSE(Lives().HasInfiniteLives());
    Lives().GiveInifinite(5);
    Drive("suspend 1");
    // The new grant counts from now: 5 minutes less the one away, and a moment more.
    EXPECT_EQ(Lives().RemainingTimeString(), "03:59");
}

TEST_F(LivesTest, TheTimeLeftIsTrueAtAnHourAndBeyondADay) {
    const std::pair<int, const char*> grants[] = {
        {59, "59:00"}, {1, "01:00:00"}, {23 * 60, "24:00:00"}, {4565, "100:05:00"}};
    // The grants add up to 59, 60, 1440 and 6005 minutes; the last is 100 hours and 5 minutes, as
    // hours do not turn into days.
    for (const auto& [minutes, shown] : grants) {
        Lives().GiveInifinite(minutes);
        EXPECT_EQ(Lives().RemainingTimeString(), shown);
    }
}

TEST_F(LivesTest, ThePillFollowsTheCountTheWaitAndInfiniteLives) {
    SceneObject& canvas = SceneObject::Create("canvas");
    canvas.Add<Canvas>();
    SceneObject& pill = ObjectTemplate("kit/lives_pill").Instantiate(&canvas);
    const SceneObject& clock = *pill.Find("timeToNextLifeContainer");
    Drive("until texts Full 0.1\n expect texts 5");
    Spend(1);
    pill.SetActive(false);
    pill.SetActive(true);
    Drive("expect texts 4\n expect texts 30:00\n until texts 29:58 2");
    EXPECT_TRUE(clock.IsActive());
    Lives().GiveLive(1);
    Drive("expect texts Full");
    EXPECT_FALSE(clock.IsActive());

    Lives().GiveInifinite(1);
    Drive("expect texts !5\n expect texts 01:00");
    EXPECT_TRUE(pill.Find("infinity")->IsActive());
    PlayFor(1);
    Drive("expect texts 5\n expect texts Full");
    EXPECT_FALSE(pill.Find("infinity")->IsActive());
}

}  // namespace
}  // namespace velmora
