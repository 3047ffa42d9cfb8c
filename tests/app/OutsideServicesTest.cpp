#include <fstream>

#include "drive/Command.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/TestVideo.h"
#include "services/ads/AdManager.h"
#include "services/attribution/AdjustSdkManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OutsideServicesTest : public GameTest {
public:
    /// The kinds of event kept on the device, with the partner parameters of each.
    std::vector<std::string> Attributed() {
        std::vector<std::string> kinds;
        std::ifstream file(userFolder.Path() / DesktopAttribution::kFileName);
        for (std::string line; std::getline(file, line);) {
            // Every line is a JSON value of its own; those without an event are passed over.
            const Json entry = Json::parse(line);
            if (!entry.contains("event")) continue;
            std::string kind = entry["event"]["kind"];
            for (const auto& [name, value] : entry["event"]["partnerParameters"].items()) {
                kind += fmt::format(" {}={}", name, value.get<std::string>());
            }
            kinds.push_back(kind);
        }
        return kinds;
    }
};

TEST_F(OutsideServicesTest, EachStartIsAttributedAndTheFirstOnceAndNoTokenIsKept) {
    // Written before the restart, so that the settings are in place when the game starts again.
    std::ofstream(userFolder.Path() / "settings.json")
        << R"({"attributionAppToken": "sekrit0000aa", "attributionEventTokens": {"app_opened": "tok123"}})";
    Drive("restart\n until scene Start");
    EXPECT_THAT(Attributed(), ElementsAre("app_opened", "first_open"));

    Drive("restart\n until scene Start");
    EXPECT_THAT(Attributed(), ElementsAre("app_opened", "first_open", "app_opened"));

    const auto attribution = AdjustSdkManager::Instance();
    // Levels 1 and 1001 bring a milestone just ahead of their own event, while 2 and 1002 bring
    // none.
    for (int level : {1, 2, 1001, 1002}) attribution->LogLevelClear(level);
    EXPECT_THAT(Attributed(), ElementsAre("app_opened", "first_open", "app_opened", "milestone_1",
                                          "level_cleared level=1", "level_cleared level=2", "milestone_1001",
                                          "level_cleared level=1001", "level_cleared level=1002"));

    // Searched as raw text, since a token could stand in a field or a line that Attributed leaves
    // out.
    std::ifstream file(userFolder.Path() / DesktopAttribution::kFileName);
    const std::string kept{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(kept, Not(HasSubstr("tok123")));
    EXPECT_THAT(kept, Not(HasSubstr("sekrit")));
}

TEST_F(OutsideServicesTest, TheTestVideoPaysOnlyWhenWatchedToTheEnd) {
    Drive("until scene Start\n service ads show\n wait 1");
    std::vector<bool> answers;
    const auto watch = [&] {
        AdManager::Instance()->ShowRewardVideo("Double_Coin", [&](bool earned) { answers.push_back(earned); });
        Drive("until targets btnClose 1");
    };

    watch();
    // Closed after about two seconds, before the end, the video answers false.
    Drive("wait 2\n tap btnClose\n wait 0.2\n expect targets !btnClose");
    EXPECT_THAT(answers, ElementsAre(false));

    Drive("wait 1");
    watch();
    // Waiting the full kSeconds brings up the reward text, and closing then adds true to the
    // answers.
    Drive(fmt::format("wait {}\n expect texts \"Reward earned!\"\n tap btnClose\n wait 0.2", TestVideo::kSeconds));
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace velmora
