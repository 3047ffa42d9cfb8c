#pragma once

#include <string>
#include <vector>

#include "data/tables/SecondChanceDescription.h"

namespace velmora {

/// An offer as the remote configuration gives it, with its texts written out.
struct SecondChanceFromJson {
    /// The name of a `MissionFailType`.
    std::string type;
    std::string title;
    int amountDiamond = -1;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(SecondChanceFromJson, (), (type, title, amountDiamond, content))

/// Who may play on after a failure, and at what price. The failures of an attempt at a level are counted in the
/// preferences: those of a side condition (`isSubmission`) apart from those of the mission.
class SecondChances {
public:
    explicit SecondChances(int levelId) : levelId(levelId) {}

    void CountFailure(bool isSubmission) const;
    /// For the failure that has just been counted.
    bool IsAllowed(bool isSubmission) const;
    void ClearCounts() const;
    void DeleteCounts() const;

    static std::vector<SecondChanceFromJson> RemoteOffers();
    /// The first remote offer for that failure if it is whole, or else the built-in one in the player's language.
    static SecondChance Offer(MissionFailType type, const std::vector<SecondChanceFromJson>& remote,
                              const SecondChanceDescription& builtIn);

private:
    std::string Key(bool isSubmission) const;

    int levelId;
};

}  // namespace velmora
