#pragma once

#include <string>
#include <vector>

#include "data/hotel/LevelData.h"
#include "engine/assets/Read.h"

namespace velmora {

/// A number that changes along the levels: `[[level, value], ...]`, joined by straight lines.
struct Ramp {
    float At(int level) const;

    std::vector<Vec2> points;
};

void ReadValue(const ContentNode& node, Ramp& ramp);

/// What kind of level one is, written as words: "Like noTrash hard".
struct LevelKind {
    MissionType mission{};
    bool noTrash = false, noLeave = false, noMissOrder = false, hard = false;
};

void ReadValue(const ContentNode& node, LevelKind& kind);

/// The levels in the order of play, written as stretches that each begin with their first level:
/// `["1: Coin, CheckIn, Coin", "4: Like, Coin noTrash"]`.
struct LevelKinds {
    std::vector<LevelKind> kinds;
};

void ReadValue(const ContentNode& node, LevelKinds& levels);

/// What a level brings that the levels before it did not: "13: taxi_ride DoubleIncome". Each word is an item's
/// name, a booster, a mission or a side condition, and is checked against the hotel's data.
struct News {
    int level = 0;
    std::vector<std::string> words;
};

void ReadValue(const ContentNode& node, News& news);

/// The designer's outline of one hotel's levels.
struct HotelCurve {
    LevelKinds levels;
    std::vector<News> news;
    Ramp seconds;
    /// The pace that is tried first. It is eased where the bot cannot keep up.
    Ramp secondsPerGuest, ordersPerGuest;
    /// The shares of the guests who ask for a busy room, and who come in frozen.
    Ramp fussyShare, frozenShare;
    Ramp phaseLimit;
    /// The target of an ordinary level, as a share of what the bot usually reaches.
    Ramp demand;
    /// The first levels, whose targets the bot meets in every attempt in which it keeps the side conditions.
    int alwaysWon = 0;
    /// The share of the takings that the player is expected to have spent along the recommended upgrades.
    float spending = 0.8f;

    int LevelCount() const { return static_cast<int>(levels.kinds.size()); }
    const LevelKind& Kind(int level) const { return levels.kinds.at(level - 1); }
};
BOOST_DESCRIBE_STRUCT(HotelCurve, (),
                      (levels, news, seconds, secondsPerGuest, ordersPerGuest, fussyShare, frozenShare, phaseLimit,
                       demand, alwaysWon, spending))

}  // namespace velmora
