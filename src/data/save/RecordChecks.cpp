// What a stored record must satisfy to be played on. Amounts are not checked: nothing floors the wallet at 0.

#include "data/ExpectIds.h"
#include "data/save/UserData.h"
#include "engine/assets/ContentNode.h"

namespace velmora {
namespace {

/// Far above any real count, and far enough below the largest int to calculate with.
constexpr int kLargestCount = 10'000'000;

void ExpectUpTo(const ContentNode& at, std::string_view field, int64_t value, int64_t most) {
    if (value < 0 || value > most) at.Fail(fmt::format("expected \"{}\" from 0 to {}, found {}", field, most, value));
}

}  // namespace

void Live::Check(const ContentNode& at) const {
    ExpectUpTo(at, "life", life, kLargestCount);
    ExpectUpTo(at, "lifeStartCountDownTime", lifeStartCountDownTime, DateTime::kMaxTicks);
    ExpectUpTo(at, "infiniteLivesStartTime", infiniteLivesStartTime, DateTime::kMaxTicks);
    ExpectUpTo(at, "infiniteLivesMinutes", infiniteLivesMinutes, kLargestCount);
}

void Upgrade::Check(const ContentNode& at) const {
    ExpectUpTo(at, "tier", tier, kLargestCount);
}

void Hotel::Check(const ContentNode& at) const {
    ExpectUpTo(at, "level", level, kLargestCount);
    ExpectUpTo(at, "recommendIndex", recommendIndex, kLargestCount);
}

void Region::Check(const ContentNode& at) const {
    if (std::ssize(locations) < kHotels) at.Fail(fmt::format("expected {} hotels", kHotels));
    ExpectIdsInOrder(at, "hotel", locations);
}

void Progress::Check(const ContentNode& at) const {
    if (regions.empty()) at.Fail("expected a region");
    ExpectIdsInOrder(at, "region", regions);
    ExpectUpTo(at, "region", region, std::ssize(regions) - 1);
    ExpectUpTo(at, "location", location, std::ssize(regions[region].locations) - 1);
    ExpectUpTo(at, "level", level, kLargestCount);
}

}  // namespace velmora
