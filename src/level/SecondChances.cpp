/*
 * Decides whether a failed level may be continued and what that costs. Failures are counted in the
 * preferences per level and kind, and `CountFailure` has to run before `IsAllowed`, which includes
 * the current failure in its comparison. `Offer` prefers a remote row and falls back on the
 * built-in table.
 */
#include "level/SecondChances.h"

#include "data/FindBy.h"
#include "data/UserDataManager.h"
#include "services/remote/RemoteValues.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr std::string_view keyLoseSubmission = "LOSE_SUBMISSION";
constexpr std::string_view keyLoseObj = "LOSE_OBJ";
/// In the very first hotel; the others offer it from their first level.
constexpr int kFirstLevelWithOffer = 14;
constexpr int kSubmissionRescues = 2;
constexpr int kMissionRescues = 1;

}  // namespace

void SecondChances::CountFailure(bool isSubmission) const {
    PlayerPrefs::SetInt(Key(isSubmission), PlayerPrefs::GetInt(Key(isSubmission)) + 1);
}

bool SecondChances::IsAllowed(bool isSubmission) const {
    const bool isFirstHotel = UserDataManager::GetCurrentRegion() == 0 && UserDataManager::GetCurrentLocation() == 0;
    const int firstLevel = RemoteValues::GetInt("SECOND_CHACNE_LEVEL", kFirstLevelWithOffer);
    // The stored level counts from 0: with a first level of 14, index 12 is refused and index 13
    // passes.
    if (isFirstHotel && UserDataManager::GetCurrentLevel() + 1 < firstLevel) return false;
    // A mission failure is let through at a count of 1 and refused at 2; a side condition is let
    // through up to 2.
    return PlayerPrefs::GetInt(Key(isSubmission)) <= (isSubmission ? kSubmissionRescues : kMissionRescues);
}

void SecondChances::ClearCounts() const {
    for (const bool isSubmission : {true, false}) PlayerPrefs::SetInt(Key(isSubmission), 0);
}

void SecondChances::DeleteCounts() const {
    for (const bool isSubmission : {true, false}) PlayerPrefs::DeleteKey(Key(isSubmission));
}

std::vector<SecondChanceFromJson> SecondChances::RemoteOffers() {
    using Offers = std::vector<SecondChanceFromJson>;
    // A missing value gives an empty list, which leads `Offer` to the built-in table.
    return RemoteValues::GetJson<Offers>("SECOND_CHANCE_DESCRIPTION").value_or(Offers{});
}

SecondChance SecondChances::Offer(MissionFailType type, const std::vector<SecondChanceFromJson>& remote,
                                  const SecondChanceDescription& builtIn) {
    const auto row = std::ranges::find(remote, EnumName(type), &SecondChanceFromJson::type);
    // A row without a price keeps the default of -1 and fails here, whereas a price of 0 is
    // accepted.
    if (row != remote.end() && !row->title.empty() && !row->content.empty() && row->amountDiamond >= 0) {
        return {type, row->title, row->amountDiamond, row->content};
    }
    const SecondChance* own = FindBy(builtIn.data, &SecondChance::type, type);
    // Each type that can be offered needs a built-in row, since nothing else is left to fall back
    // on.
    if (!own) throw std::out_of_range(fmt::format("no second chance is described for {}", EnumName(type)));
    return {type, Localized(own->title), own->amountDiamond, Localized(own->content)};
}

std::string SecondChances::Key(bool isSubmission) const {
    // For level 7 the keys are `LOSE_SUBMISSION_7` and `LOSE_OBJ_7`.
    return fmt::format("{}_{}", isSubmission ? keyLoseSubmission : keyLoseObj, levelId);
}

}  // namespace velmora
