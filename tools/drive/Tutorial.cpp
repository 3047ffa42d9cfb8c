#include "drive/Tutorial.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/hotel/HotelInfo.h"
#include "data/save/Progress.h"
#include "drive/Command.h"
#include "drive/Fixture.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "drive/bot/Bot.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {
namespace {

/// Time to read a line or find the pointing hand, and the longest a tutorial may wait on the game alone.
constexpr double kReading = 0.8, kGlance = 0.1, kLongestWait = 120;
/// From the lobby to a tutorial: a level's start, and the tutorials on the way.
constexpr double kLongestReach = 60;

UI_TutorialPopUp* Overlay() {
    return TutorialLink::IsHavingTut() ? UI_TutorialPopUp::instance() : nullptr;
}

/// Out of a level, a tutorial that lets taps through waits for the one thing that the screen offers, such as the chest
/// of a chest's popup or its collect button: a newcomer taps it, as the screen's own line says.
std::optional<Vec2> OnlyThingOffered() {
    const auto level = GamePlayController::Instance();
    if (level && level->gameState != GameState::Default) return std::nullopt;
    const auto targets = TouchMap().Targets();
    if (targets.size() != 1) return std::nullopt;
    return targets.front().point;
}

/// Where a finger would answer the overlay now, if anywhere.
std::optional<Vec2> AnswerPoint(const UI_TutorialPopUp& overlay) {
    if (!overlay.IsRaycastTarget()) return OnlyThingOffered();
    if (overlay.IsMustClick()) {
        const auto target = FindTarget("btnClickTut");
        return target ? std::optional(target->point) : std::nullopt;
    }
    if (!overlay.IsTalkShown()) return std::nullopt;
    const auto panel = FindTarget("imgPanel");
    return panel ? std::optional(panel->point) : std::nullopt;
}

bool HasChestAt(int hotel, int level) {
    const std::string own = fmt::format("hotels/{}/info", hotel + 1);
    const auto info = Asset<HotelInfo>::Load(Content::Exists(own) ? own : "hotels/1/info");
    return std::ranges::any_of(info->data.chests, [level](const ChapterChest& chest) { return chest.level == level; });
}

}  // namespace

std::vector<TutorialPlace> AllTutorials() {
    std::vector<TutorialPlace> all;
    for (int hotel = 0; hotel < Region::kHotels; ++hotel) {
        const auto document = Content::Parse(fmt::format("tutorials/{}", hotel + 1));
        for (const TutorialStepController& tutorial : Read<TutHotelResource>(document->Root()).listTutorialController) {
            const bool talks = std::ranges::any_of(tutorial.listStep,
                                                   [](const TutorialStep& step) { return !step.contentShow.empty(); });
            all.push_back({hotel, tutorial.id, tutorial.levelShow, static_cast<int>(tutorial.listStep.size()),
                           tutorial.showTutAt == TutPositionShow::INGAME, !tutorial.isThisTutOnlyShowOnce, talks});
        }
    }
    return all;
}

std::vector<int> AllTutorialIds() {
    std::vector<int> ids;
    for (const TutorialPlace& tutorial : AllTutorials()) ids.push_back(tutorial.id);
    return ids;
}

void MarkTutorialsDone() {
    for (const int id : AllTutorialIds()) PlayerPrefs::SetInt(TutorialManager::DoneKey(id), 1);
}

void MarkChestTutorialsDone(int hotel, int level) {
    if (!HasChestAt(hotel, level)) return;
    for (const TutorialPlace& tutorial : AllTutorials()) {
        if (!tutorial.inLevel && tutorial.hotel == hotel && tutorial.level == level) {
            PlayerPrefs::SetInt(TutorialManager::DoneKey(tutorial.id), 1);
        }
    }
}

std::vector<int> UndoneTutorials() {
    std::vector<int> left;
    for (const TutorialPlace& tutorial : AllTutorials()) {
        if (!tutorial.repeats && !PlayerPrefs::HasKey(TutorialManager::DoneKey(tutorial.id)))
            left.push_back(tutorial.id);
    }
    return left;
}

bool TutorialWaitsForTap() {
    const UI_TutorialPopUp* overlay = Overlay();
    return overlay && AnswerPoint(*overlay).has_value();
}

int RunningTutorialStep() {
    const auto manager = TutorialManager::Instance();
    return manager && manager->currentTutorial ? manager->currentTutorial->indexCurrentStep : -1;
}

FollowResult FollowTutorial(Session& session, std::optional<int> untilStep) {
    FollowResult result;
    double waited = 0;
    while (const UI_TutorialPopUp* overlay = Overlay()) {
        if (untilStep && RunningTutorialStep() >= *untilStep) return result;
        if (!overlay->IsRaycastTarget() && !OnlyThingOffered()) {
            // The level is the player's now, or the screen offers more than one thing to choose from.
            const auto level = GamePlayController::Instance();
            if ((level && level->gameState != GameState::Default) || !TouchMap().Targets().empty()) return result;
        }
        if (!AnswerPoint(*overlay)) {
            if ((waited += kGlance) > kLongestWait) {
                throw CommandError("the tutorial has waited on the game for two minutes with nothing to tap");
            }
            session.Wait(kGlance);
            continue;
        }
        waited = 0;
        session.Wait(kReading);
        // The overlay may have changed while the line was read.
        if (!Overlay()) break;
        if (untilStep && RunningTutorialStep() >= *untilStep) return result;
        if (const auto point = AnswerPoint(*Overlay())) {
            Hand(session).Tap(*point);
            ++result.taps;
        }
    }
    result.ended = true;
    return result;
}

void ReachTutorial(Session& session, const TutorialPlace& tutorial) {
    // A lobby tutorial at a chest's level, and any tutorial of that level after it, comes with that chest still to
    // open, as the bar reaches it.
    const auto all = AllTutorials();
    const bool inLobby = std::ranges::any_of(all, [&](const TutorialPlace& each) {
        return !each.inLevel && each.hotel == tutorial.hotel && each.level == tutorial.level;
    });
    const bool chestDue = inLobby && HasChestAt(tutorial.hotel, tutorial.level);
    Fixture::Parse(Arguments(Arguments::Split(fmt::format("hotel={} passed={} tutorials=due chest={}", tutorial.hotel,
                                                          tutorial.level, chestDue ? "due" : "opened"))))
        .StartOn(session);
    const auto running = [&] {
        const auto manager = TutorialManager::Instance();
        return manager && manager->currentTutorial && manager->currentTutorial->id == tutorial.id;
    };
    for (double waited = 0; !running(); waited += kGlance) {
        if (waited > kLongestReach) throw CommandError(fmt::format("tutorial {} did not begin", tutorial.id));
        if (TutorialWaitsForTap()) {
            // One that comes before it on the way, such as the lobby's before a level.
            FollowTutorial(session);
        } else if (tutorial.inLevel && GamePlayController::Instance()->gameState == GameState::Default &&
                   FindTarget("btnPlay")) {
            StartLevel(session);
        } else {
            session.Wait(kGlance);
        }
    }
}

}  // namespace velmora
