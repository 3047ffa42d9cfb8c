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

/// The designer's outline of one hotel's levels.
struct HotelCurve {
    std::vector<LevelKind> levels;
    Ramp seconds;
    /// The pace that is tried first. It is eased where the bot cannot keep up.
    Ramp secondsPerGuest, ordersPerGuest;
    /// The shares of the guests who ask for a busy room, and who come in frozen.
    Ramp fussyShare, frozenShare;
    Ramp phaseLimit;
    /// The target of an ordinary level, as a share of what the bot usually reaches.
    Ramp demand;
    /// The share of the takings that the player is expected to have spent along the recommended upgrades.
    float spending = 0.8f;
};
BOOST_DESCRIBE_STRUCT(HotelCurve, (),
                      (levels, seconds, secondsPerGuest, ordersPerGuest, fussyShare, frozenShare, phaseLimit, demand,
                       spending))

}  // namespace velmora
