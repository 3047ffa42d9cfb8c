/*
 * Plays one level with the bot, once for each seed, and reports how each play went. Every play
 * sets up its own Session, brings it to the wanted hotel and level, and reads the outcome from the
 * controller while that session still exists.
 */
#include "author/Trial.h"

#include "engine/core/Log.h"
#include "level/GamePlayController.h"

namespace velmora {

Outcome Trial::Play(uint64_t seed) const {
    Session session({userFolder, contentFolder, seed});
    // Hotels count from 0 here, and level 5 is reached with 4 passed.
    Fixture{.hotel = hotel - 1, .passed = level - 1, .tiers = tiers}.StartOn(session);
    StartLevel(session);
    const BotResult result = PlayLevel(session, bot);
    if (session.Errors() > 0) Log::Warning("That was hotel {}, level {}, seed {}", hotel, level, seed);

    const GamePlayController& played = *GamePlayController::Instance();
    return {result.won,
            played.IsConditionBroken(),
            played.MissionProgress(),
            played.Results().ValueOf(MissionType::CheckIn),
            result.longestLull,
            result.seconds};
}

std::vector<Outcome> Trial::Play(uint64_t first, uint64_t last) const {
    std::vector<Outcome> outcomes;
    // Both ends are played, so 1 to 10 gives ten outcomes in the order of their seeds.
    for (uint64_t seed = first; seed <= last; ++seed) outcomes.push_back(Play(seed));
    return outcomes;
}

}  // namespace velmora
