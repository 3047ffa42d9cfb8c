#include "drive/Command.h"
#include "drive/Tutorial.h"
#include "drive/bot/Bot.h"
#include "drive/campaign/Campaign.h"
#include "level/TutorialLink.h"
#include "tutorial/TutorialManager.h"

namespace velmora {
namespace {

BotKind BotNamed(const std::string& name) {
    if (name == "human") return BotKind::Human;
    if (name == "newcomer") return BotKind::Newcomer;
    if (name == "idle") return BotKind::Idle;
    throw CommandError("expected human, newcomer or idle, found " + name);
}

void Bot(Session& session, const Arguments& arguments, Json& answer) {
    const BotKind kind = BotNamed(arguments.Word(0));
    const auto limit = arguments.Count() > 1 ? std::optional(arguments.Number(1)) : std::nullopt;
    const BotResult result = PlayLevel(session, kind, limit);
    answer["won"] = result.won;
    answer["seconds"] = std::round(result.seconds * 10) / 10;
    answer["longestLull"] = std::round(result.longestLull * 10) / 10;
}

void Follow(Session& session, const Arguments& arguments, Json& answer) {
    if (!TutorialLink::IsHavingTut()) throw CommandError("no tutorial is running");
    const auto step = arguments.Count() > 0 ? std::optional(static_cast<int>(arguments.Number(0))) : std::nullopt;
    const FollowResult result = FollowTutorial(session, step);
    answer["ended"] = result.ended;
    answer["taps"] = result.taps;
    answer["step"] = RunningTutorialStep();
}

/// `tutorials done`: every tutorial counts as done from now on, and one that runs is skipped, as for a player who
/// has seen them all.
void Tutorials(Session& session, const Arguments& arguments, Json&) {
    if (arguments.Word(0) != "done") throw CommandError("expected done, found " + arguments.Word(0));
    MarkTutorialsDone();
    if (const auto manager = TutorialManager::Instance(); manager && manager->IsHavingTut()) manager->OnSkipTut();
    session.Frame();
}

/// `campaign [BOT [LEVELS]]`: the levels played by the human bot unless another is named, up to the win of LEVELS.
void Campaign(Session& session, const Arguments& arguments, Json& answer) {
    const BotKind kind = arguments.Count() > 0 ? BotNamed(arguments.Word(0)) : BotKind::Human;
    const auto levels = arguments.Count() > 1 ? std::optional(static_cast<int>(arguments.Number(1))) : std::nullopt;
    const CampaignResult result = PlayCampaign(session, kind, levels);
    answer["levels"] = result.levels.size();
    answer["attempts"] = result.attempts;
    answer["worstAttempts"] = result.worstAttempts;
    answer["upgradesBought"] = result.upgradesBought;
    answer["upgradesOffPath"] = result.upgradesOffPath;
    answer["chestsOpened"] = result.chestsOpened;
    answer["hotelRewards"] = result.hotelRewards;
    answer["tutorials"] = result.tutorials;
    answer["tutorialTaps"] = result.tutorialTaps;
    answer["screens"] = result.screens;
    answer["restarts"] = result.restarts;
    answer["hoursPlayed"] = std::round(result.hoursPlayed * 10) / 10;
    answer["hoursWaited"] = std::round(result.hoursWaited * 10) / 10;
    // Each level that took more than one attempt, as [hotel, level, attempts, items below the tiers that it expects]
    // with hotel and level counted from 1.
    Json& retried = answer["retried"] = Json::array();
    for (const CampaignResult::Level& level : result.levels) {
        if (level.attempts > 1) retried.push_back({level.hotel + 1, level.level, level.attempts, level.belowExpected});
    }
    if (levels) {
        // How close each first attempt came: [hotel, level, won, progress, target].
        Json& first = answer["firstAttempts"] = Json::array();
        for (const CampaignResult::FirstAttempt& attempt : result.firstAttempts) {
            first.push_back({attempt.hotel + 1, attempt.level, attempt.won, attempt.progress, attempt.target});
        }
    }
}

}  // namespace

void AddPlayCommands(Commands& commands) {
    commands["play"] = [](Session& session, const Arguments&, Json&) { StartLevel(session); };
    commands["bot"] = Bot;
    commands["follow"] = Follow;
    commands["tutorials"] = Tutorials;
    commands["campaign"] = Campaign;
}

}  // namespace velmora
