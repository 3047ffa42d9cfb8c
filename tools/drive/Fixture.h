#pragma once

#include <filesystem>
#include <optional>

namespace velmora {

class Arguments;
class Session;

/// Removes the save and whatever the store still owes, so that the next start is a new player's.
void EraseSave(const std::filesystem::path& userFolder);

/// A player part-way through the game. What is not given stays as a new player has it.
struct Fixture {
    /// `Expected` are those that the next level is designed for.
    enum class Tiers { Base, Expected, Max };

    /// From words of the form KEY=VALUE; throws a `CommandError` for any that makes no sense.
    static Fixture Parse(const Arguments& arguments);

    /// Replaces the session's save, and plays from the splash until the loading screen is gone.
    void StartOn(Session& session) const;

    int hotel = 0;
    int passed = 0;
    std::optional<int> coins, gems, lives;
    Tiers tiers = Tiers::Base;
    /// With the hotel's target reached, the next hotel is open already unless its unlock is to be offered: then the
    /// lobby is left with that popup open.
    bool unlockDue = false;
    /// The chest of the level `passed` is left unopened, and the fixture ends with its popup coming up.
    bool chestDue = false;
    /// Today's login gift is left open, in place of being counted as taken.
    bool giftDue = false;
    /// The sale packs and the weekend sale are left to their rules, in place of being kept away (the packs for the
    /// next ten levels, the weekend sale for the day); a pack that the first visit offers is left open.
    bool saleDue = false;
    /// Every tutorial is left to come when its turn is, in place of being counted as done.
    bool tutorialsDue = false;
};

}  // namespace velmora
