#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"

namespace velmora {

class BaseRoom;
class Coordinate;
class FireplaceMachine;
class ServerMultiGuestOrderLocation;

/// Something that a spot is waiting for.
struct Want {
    Coordinate* spot = nullptr;
    int order = 0;
    /// From 0 for a fresh bubble to 3 for one about to break.
    float urgency = 0;
    /// The guests behind the first.
    int queueing = 0;
};

/// What the player has taken in of the hotel.
struct Noticed {
    std::vector<Want> desks;
    std::vector<Want> orders;
    std::vector<BaseRoom*> dirty, free, glowing;
    /// Fires that guests on their warming row are waiting for: out, or about to go out.
    std::vector<Want> fires;
    /// Products standing ready on each shelf.
    std::map<const Coordinate*, int> stock;

    bool HasWork() const { return !desks.empty() || !orders.empty() || !dirty.empty() || !fires.empty(); }
};

/// How long a player takes to notice a thing once it shows: at least `quickest` seconds, and up to `hesitation` more,
/// drawn for each thing.
struct Reaction {
    double quickest = 0.6;
    float hesitation = 0.5f;
};

/// Sees only what is on the screen, and each thing only once it has been there for a human's reaction time.
class Eyes {
public:
    static constexpr double kQuickestReaction = Reaction{}.quickest;

    explicit Eyes(uint64_t seed, Reaction reaction = {}) : reaction(reaction), random(seed) {}

    Noticed Look(double now);

private:
    enum class Kind { Bubble, Dirt, Free, Glow, Product, Cold, Wood };
    using Thing = std::tuple<const void*, Kind, int>;

    /// Notes that the thing is there, and tells whether it has been for long enough.
    bool Notices(const void* where, Kind kind, int which = 0);
    void LookAtRoom(BaseRoom& room, Noticed& noticed);
    void LookAtDesk(ServerMultiGuestOrderLocation& desk, Noticed& noticed);
    void LookAtFire(FireplaceMachine& fire, Noticed& noticed);

    Reaction reaction;
    Random random;
    double time = 0;
    /// When each thing is taken in, for those of the last look and of this one.
    std::map<Thing, double> before, present;
};

}  // namespace velmora
