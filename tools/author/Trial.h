#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/Fixture.h"
#include "drive/bot/Bot.h"

namespace velmora {

/// How one attempt at a level went.
struct Outcome {
    bool won = false;
    /// A side condition ended it.
    bool broken = false;
    int progress = 0;
    int checkedIn = 0;
    double longestLull = 0;
    /// From the start of the clock to the result.
    double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(Outcome, (), (won, broken, progress, checkedIn, longestLull, seconds))

struct Trial {
    /// Plays as the driver's `fixture`, `play` and `bot` do with that seed.
    Outcome Play(uint64_t seed) const;
    /// With the seeds from `first` to `last`.
    std::vector<Outcome> Play(uint64_t first, uint64_t last) const;

    std::filesystem::path contentFolder, userFolder;
    int hotel = 1;
    int level = 1;
    Fixture::Tiers tiers = Fixture::Tiers::Expected;
    BotKind bot = BotKind::Human;
};

}  // namespace velmora
