/*
 * Checks how the money and the orders of a level are shared out: the counting and drawing of price
 * combinations, whole plans made within the guests' limits, and the times at which orders in rooms
 * are released. The plan tests build their planners with order ids equal to prices, so adding up
 * the ids of a plan gives the money it spends. Designed entries that allow no random orders are
 * left out of those sums.
 */
#include "level/orders/OrderPlanner.h"

#include <numeric>
#include <set>
#include "engine/core/Random.h"
#include "level/orders/PhaseTimeline.h"
#include "level/orders/PriceCombinations.h"
#include "level/spots/BaseRoom.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int>;

class OrderPlannerTest : public EngineTest {
public:
    /// An order's id is its price.
    static OrderPlanner Planner(int orders, Ids limits, int minCoin, int maxCoin, const Ids& prices = {10, 20, 30}) {
        // There is one guest for each limit, and nothing is designed unless a test fills that in
        // afterwards.
        OrderPlanner planner{orders, static_cast<int>(limits.size()), minCoin, maxCoin, {}, limits, {}};
        for (const int price : prices) planner.ordersByPrice[price] = {price};
        return planner;
    }

    static Ids RandomOrders(const std::vector<GuestOrderData>& plan) {
        Ids all;
        for (const GuestOrderData& guest : plan) {
            if (guest.isAllowRandom) all.insert(all.end(), guest.listOrders.begin(), guest.listOrders.end());
        }
        return all;
    }
};

TEST_F(OrderPlannerTest, CountsAndDrawsEvenlyAmongTheCombinationsThatTheSearchLists) {
    const Ids prices{4, 6, 10, 12, 18};
    const PriceCombinations combinations(prices, 6, 120);
    const auto listed = [&](int sum) {
        std::vector<Ids> all;
        Ids temp;
        FindNumbers(all, prices, sum, 0, 6, temp);
        return all;
    };
    // Six prices of at most 18 reach 108, so the sums from 109 to 120 check that unreachable
    // amounts count as zero.
    for (int sum = 0; sum <= 120; ++sum) EXPECT_EQ(combinations.Count(sum), listed(sum).size()) << sum;

    const std::vector<Ids> all = listed(60);
    ASSERT_GT(all.size(), 5);
    std::map<Ids, int> drawn;
    // With 2000 draws for each combination, an even draw has a standard deviation just under 45,
    // so the tolerance of 180 below is about four deviations.
    for (size_t i = 0; i < 2000 * all.size(); ++i) {
        Ids one = combinations.Draw(60, Random::Shared());
        // A draw may come in any order; sorting makes it match the ascending lists of the search.
        std::ranges::sort(one);
        ++drawn[one];
    }
    EXPECT_EQ(drawn.size(), all.size());
    for (const Ids& one : all) EXPECT_NEAR(drawn[one], 2000, 180);
}

TEST_F(OrderPlannerTest, SpendsATargetWithinTheLimitsAndLeavesDesignedEntriesAlone) {
    // Guest 1 takes nothing and guest 2 is designed, which leaves 3 + 2 + 4 = 9 places for the 7
    // orders.
    OrderPlanner planner = Planner(7, {3, 0, 4, 2, 4}, 95, 140);
    planner.designed.resize(5);
    // This entry allows random orders, so its 99 must give way: kept, it would spoil the sums,
    // which are multiples of ten.
    planner.designed[0] = {{99}, true};
    planner.designed[2] = {{77, 78}, false};
    std::set<int> sums;
    for (int run = 0; run < 200; ++run) {
        const auto plan = planner.Plan();
        const Ids orders = RandomOrders(plan);
        ASSERT_EQ(orders.size(), 7);
        sums.insert(std::reduce(orders.begin(), orders.end()));
        EXPECT_THAT(plan[2].listOrders, ElementsAre(77, 78));
        for (size_t i = 0; i < plan.size(); ++i) EXPECT_LE(plan[i].listOrders.size(), planner.limits[i]);
    }
    EXPECT_THAT(sums, ElementsAre(100, 110, 120, 130));
    // With no orders to hand out the plan has no entries, not an empty one for each guest.
    EXPECT_TRUE(Planner(0, {1, 1}, 0, 0).Plan().empty());
}

TEST_F(OrderPlannerTest, AlwaysEnds) {
    // The cases that can be met include 0 + 10 + 10 for 20. Of the others, three orders of at most
    // 30 cannot make 100, two places cannot hold three orders, and nine orders for two guests
    // would need five at one of them.
    const struct {
        const char* what;
        OrderPlanner planner;
        bool canBeMet;
    } cases[] = {
        {"a price of 0", Planner(3, {2, 2}, 20, 20, {0, 10}), true},
        {"every guest filled alike", Planner(6, {1, 1, 1, 1, 1, 1}, 60, 60), true},
        {"countless combinations", Planner(120, Ids(40, 4), 1500, 1600, {3, 5, 7, 8, 11, 13, 14, 17, 19, 23}), true},
        {"no combination", Planner(3, {2, 2}, 100, 100), false},
        {"no orders unlocked", Planner(3, {2, 2}, 60, 60, {}), false},
        {"a negative amount", Planner(-1, {2, 2}, 60, 60), false},
        {"limits without room", Planner(3, {1, 1}, 60, 60), false},
        {"more than four a guest", Planner(9, {5, 5}, 90, 90), false},
        {"absurd figures", Planner(1'000'000, {2, 2}, 20'000'000, 30'000'000), false},
    };
    // A plan that cannot be met still has one entry for each guest, but without random orders, and
    // reports one error.
    for (const auto& [what, planner, canBeMet] : cases) {
        const auto plan = planner.Plan();
        EXPECT_EQ(plan.size(), planner.totalGuest) << what;
        EXPECT_EQ(RandomOrders(plan).size(), canBeMet ? planner.totalOrder : 0) << what;
        EXPECT_EQ(TakeErrors(), canBeMet ? 0 : 1) << what;
    }
}

TEST(PhaseTimeline, ReleasesEachOrderItsGreenTimeAheadAndSpreadsEqualTimes) {
    const auto times = [](std::vector<std::pair<float, float>> minimumAndGreen) {
        std::vector<DataCalculateOrderInRoom> list(minimumAndGreen.size());
        for (size_t i = 0; i < list.size(); ++i) {
            std::tie(list[i].minTimePretendComplete, list[i].waitTimeGreen) = minimumAndGreen[i];
        }
        return GetListPhaseOrderTimeLine(list);
    };
    // A time is the running sum of the minimums less the order's own green time, and not below 0:
    // 10, 18 and 24 less 12, 4 and 30 give 0, 14 and 0.
    EXPECT_THAT(times({{10, 12}, {8, 4}, {6, 30}}), ElementsAre(0, 14, 0));
    // The sums 9 to 13 less the green times give 8, 5, 5, 5 and 9. The first order is released at
    // 0 regardless, and the neighbouring fives are set 0.25 apart.
    EXPECT_THAT(times({{9, 1}, {1, 5}, {1, 6}, {1, 7}, {1, 4}}), ElementsAre(0, 5, 5.25f, 5.5f, 9));
    EXPECT_THAT(times({{9, 1}, {1, 20}}), ElementsAre(0, 0.25f));
}

}  // namespace

}  // namespace velmora
