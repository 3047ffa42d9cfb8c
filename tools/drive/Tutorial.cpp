#include "drive/Tutorial.h"

#include <fmt/format.h>

#include "data/save/Progress.h"
#include "drive/Command.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "level/TutorialLink.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {
namespace {

/// Time to read a line or find the pointing hand, and the longest a tutorial may wait on the game alone.
constexpr double kReading = 0.8, kGlance = 0.1, kLongestWait = 120;

UI_TutorialPopUp* Overlay() {
    return TutorialLink::IsHavingTut() ? UI_TutorialPopUp::instance() : nullptr;
}

/// Where a finger would answer the overlay now, if anywhere.
std::optional<Vec2> AnswerPoint(const UI_TutorialPopUp& overlay) {
    if (!overlay.IsRaycastTarget()) return std::nullopt;
    if (overlay.IsMustClick()) {
        const auto target = FindTarget("btnClickTut");
        return target ? std::optional(target->point) : std::nullopt;
    }
    if (!overlay.IsTalkShown()) return std::nullopt;
    const auto panel = FindTarget("imgPanel");
    return panel ? std::optional(panel->point) : std::nullopt;
}

}  // namespace

std::vector<int> AllTutorialIds() {
    std::vector<int> ids;
    for (int hotel = 1; hotel <= Region::kHotels; ++hotel) {
        const auto document = Content::Parse(fmt::format("tutorials/{}", hotel));
        for (const TutorialStepController& tutorial : Read<TutHotelResource>(document->Root()).listTutorialController) {
            ids.push_back(tutorial.id);
        }
    }
    return ids;
}

std::vector<int> UndoneTutorials() {
    std::vector<int> left;
    for (const int id : AllTutorialIds()) {
        if (!PlayerPrefs::HasKey(TutorialManager::DoneKey(id))) left.push_back(id);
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
        if (!overlay->IsRaycastTarget()) return result;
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
        if (const auto point = AnswerPoint(*Overlay())) {
            Hand(session).Tap(*point);
            ++result.taps;
        }
    }
    result.ended = true;
    return result;
}

}  // namespace velmora
