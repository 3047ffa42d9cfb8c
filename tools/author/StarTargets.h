#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

/// The special guest's target for the level played after `levelsPassed` in `hotel`: the largest sum of four of the
/// level's order prices, at the tiers it expects, that is no more than four times the mean price of its orders of
/// one product. None while the level plans no such order.
std::optional<int> StarTarget(const std::filesystem::path& userFolder, int hotel, int levelsPassed);

/// Every level's target, a level without one taking the one before it (the first ones, the first there is): the
/// data's array needs an entry for each level.
std::vector<int> FilledTargets(const std::vector<std::optional<int>>& targets);

}  // namespace velmora
