#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/bot/Bot.h"

namespace velmora {

/// How a whole game went, from a new save to the congratulation after the last hotel.
struct CampaignResult {
    struct Level {
        int hotel = 0;
        /// Counted from 1 within its hotel.
        int level = 0;
        int attempts = 0;
        /// The items that were below the tier that the level expects, at the first attempt.
        int belowExpected = 0;
    };

    /// In the order won.
    std::vector<Level> levels;
    /// How the first attempt at each level ended, in the order played.
    struct FirstAttempt {
        int hotel = 0, level = 0;
        bool won = false;
        int progress = 0, target = 0;
    };
    std::vector<FirstAttempt> firstAttempts;
    int attempts = 0;
    int worstAttempts = 0;
    int upgradesBought = 0;
    /// Of those, the ones bought while the catalogue recommended nothing.
    int upgradesOffPath = 0;
    int chestsOpened = 0;
    int hotelRewards = 0;
    /// Tutorials followed to their end, and taps given to them.
    int tutorials = 0;
    int tutorialTaps = 0;
    /// How often each screen came up, by its key.
    std::map<std::string, int> screens;
    /// The times that it closed the game to come back for lives or a delivery.
    int restarts = 0;
    /// Of the game's clock, from the new save to the end, and the part of it spent away for lives and deliveries.
    double hoursPlayed = 0;
    double hoursWaited = 0;
};

/// The most attempts that any level may take.
inline constexpr int kMostAttempts = 8;

/// Replaces the save with a new one, and plays every level of the region in order by taps, each as the bot of that
/// kind plays it, and the lobby as a player who spends nothing; with `levelsToWin`, it stops at the win screen of that
/// many levels. Throws a `CommandError` on a logged error, a level that is lost `kMostAttempts` times, or a screen that
/// it finds no way on from.
CampaignResult PlayCampaign(Session& session, BotKind levels = BotKind::Human,
                            std::optional<int> levelsToWin = std::nullopt);

}  // namespace velmora
