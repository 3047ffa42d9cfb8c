#include "author/Tuner.h"

#include "author/LevelFiles.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

constexpr int kFirstSeeds = 4, kMeasuredSeeds = 10, kSeeds = 16, kHardSeeds = 24;
constexpr int kMostRounds = 10;
constexpr double kLongestLull = 9;
constexpr double kHardWinShare = 0.62;
/// An ordinary level's target is one that the bot meets this often.
constexpr double kOrdinaryWinShare = 0.85;

enum class Verdict { Good, TooBusy, TooSlow };

Verdict Judge(const LevelData& level, const std::vector<Outcome>& outcomes) {
    const auto tries = static_cast<int>(outcomes.size());
    int broken = 0, turnedAway = 0;
    double lull = 0;
    for (const Outcome& outcome : outcomes) {
        broken += outcome.broken;
        if (!outcome.broken) turnedAway += level.customerCount - outcome.checkedIn;
        lull = std::max(lull, outcome.longestLull);
    }
    const int mayBreak = level.isHardLevel ? tries / 4 : 0;
    const int mayTurnAway = level.isHardLevel ? 2 * tries : tries / 2;
    if (broken > mayBreak || turnedAway > mayTurnAway) return Verdict::TooBusy;
    return lull > kLongestLull ? Verdict::TooSlow : Verdict::Good;
}

Pace Adjusted(Pace pace, Verdict verdict) {
    if (verdict == Verdict::TooSlow) return {pace.guests + 1, pace.orders};
    if (pace.orders > pace.guests) return {pace.guests, pace.orders - std::max(1, pace.orders / 6)};
    return {pace.guests - 1, std::max(0, pace.orders - 1)};
}

int Wins(std::span<const Outcome> outcomes, int target) {
    return static_cast<int>(std::ranges::count_if(
        outcomes, [&](const Outcome& outcome) { return !outcome.broken && outcome.progress >= target; }));
}

/// The highest target that at least `wins` of the attempts would have met.
int TargetFor(const std::vector<Outcome>& outcomes, int wins) {
    int target = std::ranges::max(outcomes, {}, &Outcome::progress).progress;
    while (target > 1 && Wins(outcomes, target) < wins) --target;
    return target;
}

/// A share of what the bot reaches in half of its attempts, but no more than it reaches in nearly all, or in every
/// attempt that kept the side conditions when the level must `always` be won.
int OrdinaryTarget(const std::vector<Outcome>& outcomes, float demand, bool isCoins, bool always) {
    const auto tries = static_cast<int>(outcomes.size());
    const auto usual = static_cast<float>(TargetFor(outcomes, tries / 2));
    const int mostWin = always ? Wins(outcomes, 0) : static_cast<int>(std::ceil(kOrdinaryWinShare * tries));
    const int target = std::max(1, std::min(static_cast<int>(usual * demand), TargetFor(outcomes, mostWin)));
    return isCoins ? std::max(5, target / 5 * 5) : target;
}

/// The one nearest to the wanted share of wins, over all seeds and over those that the balance is measured with.
int HardTarget(const std::vector<Outcome>& outcomes) {
    const auto miss = [&](int target) {
        const auto off = [&](std::span<const Outcome> some) {
            return std::pow(Wins(some, target) / static_cast<double>(some.size()) - kHardWinShare, 2);
        };
        return off(outcomes) + off(std::span(outcomes).first(kMeasuredSeeds));
    };
    int best = 1;
    for (int target = 1, most = TargetFor(outcomes, 1); target <= most; ++target) {
        if (miss(target) <= miss(best)) best = target;
    }
    return best;
}

}  // namespace

Draft TuneLevel(const Drafter& drafter, int hotel, int level, const std::filesystem::path& scratch) {
    const Trial trial{scratch / "content", scratch / "user", hotel, level};
    const std::filesystem::path folder = MakeTrialContent(trial.contentFolder, hotel);
    std::vector<Draft> drafts;
    for (int other = 1; other <= drafter.LevelCount(); ++other)
        drafts.push_back(drafter.Make(other, drafter.PlannedPace(other)));

    Draft& draft = drafts[level - 1];
    const int seeds = draft.level.isHardLevel ? kHardSeeds : kSeeds;
    Pace pace = drafter.PlannedPace(level);
    std::vector<Outcome> outcomes;
    for (int round = 1;; ++round) {
        draft = drafter.Make(level, pace);
        WriteLevels(folder, drafts);
        // A few attempts are enough to turn most paces down.
        outcomes = trial.Play(1, kFirstSeeds);
        if (round == kMostRounds || Judge(draft.level, outcomes) == Verdict::Good) {
            std::ranges::copy(trial.Play(kFirstSeeds + 1, seeds), std::back_inserter(outcomes));
        }
        const Verdict verdict = Judge(draft.level, outcomes);
        if (verdict == Verdict::Good) break;
        if (round == kMostRounds) {
            Log::Warning("Level {}: no pace is both lively and within reach", level);
            break;
        }
        pace = Adjusted(pace, verdict);
    }

    const HotelCurve& curve = drafter.GetCurve();
    const bool isCoins = draft.level.missionType == MissionType::Coin;
    draft.level.missionValue =
        draft.level.isHardLevel ? HardTarget(outcomes)
                                : OrdinaryTarget(outcomes, curve.demand.At(level), isCoins, level <= curve.alwaysWon);
    return draft;
}

}  // namespace velmora
