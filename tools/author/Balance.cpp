/*
 * Plays one level over kSeeds seeds and sums up wins, the longest lull and the mean time, then
 * plays it idle and, if asked, at base tiers.
 */
#include "author/Balance.h"

namespace velmora {

LevelBalance LevelBalance::Measure(Trial trial, bool atBaseToo) {
    LevelBalance balance;
    for (const Outcome& outcome : trial.Play(1, kSeeds)) {
        balance.wins += outcome.won;
        balance.longestLull = std::max(balance.longestLull, outcome.longestLull);
        balance.seconds += outcome.seconds / kSeeds;
    }
    // trial is a copy, so changing its bot and tiers here leaves the caller's as it was.
    trial.bot = BotKind::Idle;
    balance.idleWins = trial.Play(1).won;
    if (atBaseToo) {
        trial.bot = BotKind::Human;
        trial.tiers = Fixture::Tiers::Base;
        balance.winsAtBase = static_cast<int>(std::ranges::count(trial.Play(1, kSeeds), true, &Outcome::won));
    }
    return balance;
}

}  // namespace velmora
