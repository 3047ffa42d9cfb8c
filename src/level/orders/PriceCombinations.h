#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

class Random;

/// Counts the ways to reach a sum with a fixed number of prices, each usable any number of times and in no order, and
/// draws evenly among those ways without listing them.
class PriceCombinations {
public:
    /// `prices` are distinct and ascending. Sums above `highestSum` count as out of reach, and so do all when the
    /// table of counts would be too large to hold.
    PriceCombinations(std::span<const int> prices, int amount, int highestSum);

    double Count(int sum) const;
    /// `sum` must have a count above 0.
    std::vector<int> Draw(int sum, Random& random) const;

private:
    double Ways(int members, int64_t steps) const;
    /// How many steps `sum` lies above the cheapest combination; -1 when it lies between two.
    int64_t StepsOf(int sum) const;

    int amount;
    /// A price is `cheapest` plus a number of steps of `step` coins, which keeps the table small.
    int cheapest = 0;
    int step = 1;
    std::vector<int> priceSteps;
    /// By number of members, then by their steps in all.
    std::vector<std::vector<double>> ways;
};

/// Adds to `ans` every way to bring `temp` up to `fixedAmount` members with values of `arr` from `index` on, each
/// usable any number of times, that add up to `sum`. For small amounts only: their number grows quickly.
void FindNumbers(std::vector<std::vector<int>>& ans, std::span<const int> arr, int sum, int index, int fixedAmount,
                 std::vector<int>& temp);

}  // namespace velmora
