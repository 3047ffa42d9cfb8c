#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/save/Progress.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "drive/bot/Bot.h"
#include "level/GamePlayController.h"
#include "tutorial/TutorialTest.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

using Script = TutorialPlace;

}  // namespace

std::ostream& operator<<(std::ostream& out, const TutorialPlace& script) {
    return out << "tutorial " << script.id;
}

namespace {

/// Read before the game starts, which the driver's own list needs.
nlohmann::json ContentFile(std::string_view path) {
    std::ifstream file(fmt::format("{}/{}.json", VELMORA_CONTENT_FOLDER, path));
    return nlohmann::json::parse(file);
}

std::vector<Script> AllScripts() {
    std::vector<Script> scripts;
    for (int hotel = 0; hotel < Region::kHotels; ++hotel) {
        const nlohmann::json list = ContentFile(fmt::format("tutorials/{}", hotel + 1));
        for (nlohmann::json tutorial : list.at("listTutorialController")) {
            if (tutorial.is_string()) tutorial = ContentFile(tutorial.get<std::string>());
            // One without a talk only sets something and is over in the frame in which it starts: there is no step
            // at which to leave it.
            const auto& steps = tutorial.at("listStep");
            if (std::ranges::none_of(steps, [](const nlohmann::json& step) { return step.contains("contentShow"); }))
                continue;
            scripts.push_back({hotel, tutorial.at("id"), tutorial.value("levelShow", 0),
                               static_cast<int>(tutorial.at("listStep").size()),
                               tutorial.value("showTutAt", "INGAME") == "INGAME"});
        }
    }
    return scripts;
}

bool ResultIsOpen() {
    const auto layers = UICanvasController::Instance();
    if (!layers) return false;
    for (const UICanvasKey key : {UICanvasKey::POPUP_WIN, UICanvasKey::LOSE, UICanvasKey::SECOND_CHANCE}) {
        if (layers->IsLayerExisted(key)) return true;
    }
    return false;
}

bool IsPlaying() {
    const auto level = GamePlayController::Instance();
    return level && level->gameState == GameState::Play;
}

/// Every tutorial, left at each of its steps, by quitting there and by skipping there where it offers a skip: the
/// game can always be played on, to the end of a level.
class TutorialScriptsTest : public TutorialTest, public testing::WithParamInterface<Script> {
public:
    void Reach(const Script& script) { ReachTutorial(session, script); }

    /// Until a level has been played to its result, whatever tutorial comes on the way.
    void PlayOn() {
        for (double waited = 0; !ResultIsOpen(); waited += 0.1) {
            ASSERT_LT(waited, 900) << "no level could be played to its end";
            if (TutorialWaitsForTap()) {
                FollowTutorial(session);
            } else if (IsPlaying()) {
                PlayLevel(session, BotKind::Human);
            } else if (const auto title = FindTarget("objButtonStart")) {
                Hand(session).Tap(title->point);
            } else if (FindTarget("btnPlay")) {
                StartLevel(session);
            } else if (const auto close =
                           FindTarget("btnClose") ? FindTarget("btnClose") : FindTarget("baseButtonClose")) {
                // What the lobby offers on the way, such as the catalogue's reminder.
                Hand(session).Tap(close->point);
            } else {
                session.Wait(0.1);
            }
        }
    }
};

TEST_P(TutorialScriptsTest, CanBeLeftAtEveryStep) {
    const Script& script = GetParam();
    for (int step = 0; step < script.steps; ++step) {
        SCOPED_TRACE(fmt::format("at step {}", step));
        Reach(script);
        FollowTutorial(session, step);
        ASSERT_EQ(Running(), script.id) << "it ended before this step";
        ASSERT_EQ(StepIndex(), step);
        const bool skippable = FindTarget("btnSkip").has_value();

        session.Restart();
        PlayOn();
        if (!skippable) continue;

        Reach(script);
        FollowTutorial(session, step);
        Hand(session).Tap("btnSkip");
        session.Wait(0.1);
        EXPECT_EQ(Running(), -1) << "the skip did not end it";
        PlayOn();
    }
}

// Until the content holds tutorials, the suite has nothing to play.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TutorialScriptsTest);
INSTANTIATE_TEST_SUITE_P(Content, TutorialScriptsTest, testing::ValuesIn(AllScripts()),
                         [](const testing::TestParamInfo<Script>& info) { return fmt::format("id{}", info.param.id); });

}  // namespace
}  // namespace velmora
