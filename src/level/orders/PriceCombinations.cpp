/*
 * Fills a table of combination counts in the constructor; Count reads one cell of it, and Draw
 * uses the cells as weights to pick a combination. Sums are handled as steps above the
 * all-cheapest combination. An empty table means that nothing is in reach.
 */
#include "level/orders/PriceCombinations.h"

#include <numeric>
#include "engine/core/Random.h"

namespace velmora {
namespace {

constexpr int64_t kMostCounts = 8'000'000;

}  // namespace

PriceCombinations::PriceCombinations(std::span<const int> prices, int amount, int highestSum) : amount(amount) {
    if (prices.empty() || amount < 0) return;
    cheapest = prices.front();
    int common = 0;
    for (const int price : prices) common = std::gcd(common, price - cheapest);
    // Prices 10, 15 and 25 give a step of 5 and priceSteps 0, 1 and 3. A single price leaves the
    // common divisor at 0, by which the next lines could not divide.
    step = std::max(common, 1);
    for (const int price : prices) priceSteps.push_back((price - cheapest) / step);

    const int64_t room = highestSum - int64_t{amount} * cheapest;
    const int64_t mostSteps = std::min(room / step, int64_t{amount} * priceSteps.back());
    // Dividing the limit instead of multiplying the sizes keeps this test from overflowing.
    if (room < 0 || mostSteps + 1 > kMostCounts / (int64_t{amount} + 1)) return;

    const auto reach = [&](int members, int dearest) { return std::min(int64_t{members} * dearest, mostSteps); };
    for (int members = 0; members <= amount; ++members) ways.emplace_back(reach(members, priceSteps.back()) + 1);
    ways[0][0] = 1;
    // With prices outermost, each combination is counted once whatever its order. Going up in
    // members lets a row build on one that already includes this price, so the price can repeat.
    for (const int price : priceSteps) {
        for (int members = 1; members <= amount; ++members) {
            const double* without = ways[members - 1].data();
            double* with = ways[members].data();
            for (int64_t at = price, last = reach(members, price); at <= last; ++at) with[at] += without[at - price];
        }
    }
}

double PriceCombinations::Count(int sum) const {
    return ways.empty() ? 0 : Ways(amount, StepsOf(sum));
}

// Takes some copies of one price at a time, weighted by the ways to complete the rest. A combination of n members can
// begin in exactly n such ways, so none is favoured.
std::vector<int> PriceCombinations::Draw(int sum, Random& random) const {
    std::vector<int> drawn;
    int64_t steps = StepsOf(sum);
    for (int left = amount; left > 0;) {
        // The weights below add up to left times Ways. For 25 coins from two prices out of 10 and
        // 15, starting with either weighs 1, which makes 2 for the one combination.
        double ticket = static_cast<double>(random.Next() >> 11) * 0x1p-53 * left * Ways(left, steps);
        int takenCopies = left, takenPrice = 0;
        for (int copies = 1; copies <= left && ticket >= 0; ++copies) {
            for (const int price : priceSteps) {
                const double weight = Ways(left - copies, steps - int64_t{copies} * price);
                if (weight == 0) continue;
                // Remembers the last possible choice, so that rounding which leaves the ticket at
                // 0 or above still ends on a valid one.
                takenCopies = copies;
                takenPrice = price;
                if ((ticket -= weight) < 0) break;
            }
        }
        drawn.insert(drawn.end(), takenCopies, cheapest + takenPrice * step);
        left -= takenCopies;
        steps -= int64_t{takenCopies} * takenPrice;
    }
    return drawn;
}

double PriceCombinations::Ways(int members, int64_t steps) const {
    return steps >= 0 && steps < std::ssize(ways[members]) ? ways[members][steps] : 0;
}

int64_t PriceCombinations::StepsOf(int sum) const {
    const int64_t above = sum - int64_t{amount} * cheapest;
    return above % step == 0 ? above / step : -1;
}

void FindNumbers(std::vector<std::vector<int>>& ans, std::span<const int> arr, int sum, int index, int fixedAmount,
                 std::vector<int>& temp) {
    if (std::ssize(temp) >= fixedAmount) {
        if (sum == 0 && std::ssize(temp) == fixedAmount) ans.push_back(temp);
        return;
    }
    for (int i = index; i < std::ssize(arr); ++i) {
        if (arr[i] > sum) continue;
        temp.push_back(arr[i]);
        // Passing i, not i + 1, lets a value repeat, while never going back keeps each combination
        // to one order.
        FindNumbers(ans, arr, sum - arr[i], i, fixedAmount, temp);
        temp.pop_back();
    }
}

}  // namespace velmora
