/*
 * Follows reports from the static AnalyticHelper calls, with a FirebaseManager running, to the
 * AnalyticsService. FakeAnalytics takes the service's place in the tests that need to steer the
 * dependency check or see what arrives, and the last test reads the file that the desktop's own
 * service writes. UseFake comes before StartManager so that the manager's first check already
 * reaches the fake.
 */
#include "data/UserDataManager.h"
#include "platform/desktop/SmallFile.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseManager.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct FakeAnalytics : AnalyticsService {
    // The count goes up before the wait, so a check that never finishes is counted too. The status
    // is read after the wait and may be changed until then.
    TaskOf<DependencyStatus> CheckDependencies() override {
        ++checks;
        co_await Seconds(checkSeconds);
        co_return status;
    }
    void LogEvent(const AnalyticsEvent& event) override {
        // Throwing before the event is recorded means that a failed event leaves no trace in the
        // list.
        if (event.name.ends_with("broken")) throw std::runtime_error("out of order");
        sent.emplace_back(event.name);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        sent.push_back(fmt::format("{}={}", name, value));
    }

    DependencyStatus status = DependencyStatus::Available;
    float checkSeconds = 0;
    int checks = 0;
    std::vector<std::string> sent;
};

class AnalyticsTest : public PlatformTest {
public:
    FakeAnalytics& UseFake() {
        return static_cast<FakeAnalytics&>(app->Provide<AnalyticsService>(std::make_shared<FakeAnalytics>()));
    }
    void StartManager() {
        Register<FirebaseManager>();
        Make(R"({"FirebaseManager": {}})");
        Frames(3);
    }
};

TEST_F(AnalyticsTest, DropsEventsAndChecksEveryTenSecondsUntilACheckSucceeds) {
    FakeAnalytics& service = UseFake();
    service.status = DependencyStatus::UnavailableOther;
    AnalyticHelper::LogEvent("no_manager");
    StartManager();
    EXPECT_EQ(TakeErrors(), 1);

    service.checkSeconds = 1000;
    // The second check begins ten seconds after the failed one and then hangs for 1000 s. The
    // reports below are made while it is pending, and they are dropped, not kept for later.
    Play(11);
    EXPECT_EQ(service.checks, 2);
    AnalyticHelper::LogEvent("early");
    AnalyticHelper::LogEvent("early", "mission", 1);
    AnalyticHelper::SetUserProperty("early", "1");

    service.checkSeconds = 0;
    service.status = DependencyStatus::Available;
    // This comes while the second check is still waiting, and checking has to go on regardless.
    // The third check succeeds and ends the series, so 40 s add one check and not four.
    Routines::KillAll();
    Play(40);
    AnalyticHelper::LogEvent("late");
    EXPECT_EQ(service.checks, 3);
    EXPECT_THAT(service.sent, ElementsAre("late"));
}

TEST_F(AnalyticsTest, OnlyASentClickWithoutParametersIsTheLastFeature) {
    FakeAnalytics& service = UseFake();
    StartManager();
    AnalyticHelper::LogEvent("a_click_b");
    AnalyticHelper::LogEvent("click_counted", "mission", 1);
    AnalyticHelper::LogEvent("click_broken");
    AnalyticHelper::LogEvent("broken", "mission", 1);
    // A click with parameters is sent but does not become the last feature, and neither does one
    // whose sending threw. The exceptions stay inside LogEvent, or the test would end at the
    // first.
    EXPECT_THAT(service.sent, ElementsAre("a_click_b", "last_feature=a_click_b", "click_counted"));
}

TEST_F(AnalyticsTest, ReportsMaxLevelOnPauseAndQuitOnceTheSaveIsLoaded) {
    FakeAnalytics& service = UseFake();
    StartManager();
    const auto suspend = [&] {
        app->SetInBackground(true);
        app->SetInBackground(false);
    };
    // There is no save yet, so this pause has no level to report.
    suspend();
    EXPECT_THAT(service.sent, ElementsAre());

    UserDataManager::FirstCheck();
    suspend();
    // The new region raises the reported level from 0 to 10000, which tells the report made on
    // quitting from the one made on pausing.
    UserDataManager::AddNewRegion();
    app->Quit();
    EXPECT_THAT(service.sent, ElementsAre("max_level=0", "max_level=10000"));
}

TEST_F(AnalyticsTest, TheDesktopWritesALineForEachReport) {
    StartManager();
    AnalyticHelper::LogEvent("buy", "pack", "a\"b", "level", 3, "dayRange", -2);
    AnalyticHelper::SetUserProperty("max_level", "7");
    // Each report ends its own line, the last included. Quotes in a value are escaped, numbers
    // stay numbers, and parameters keep the order of the call.
    EXPECT_EQ(ReadSmallFile(userFolder.Path() / "analytics.jsonl"),
              R"({"time":"2026-03-02T09:00:00","event":{"name":"buy","params":{"pack":"a\"b","level":3,"dayRange":-2}}}
{"time":"2026-03-02T09:00:00","property":{"max_level":"7"}}
)");
}

}  // namespace
}  // namespace velmora
