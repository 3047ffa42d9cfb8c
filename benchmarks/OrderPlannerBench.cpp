#include <benchmark/benchmark.h>
#include "engine/core/Application.h"
#include "level/orders/OrderPlanner.h"

namespace velmora {
namespace {

/// Sixty orders over twelve prices, with a target in the middle, where the combinations are most. Must stay under 1 ms.
void PlanSixtyOrders(benchmark::State& state) {
    const Application app({});
    OrderPlanner planner{60, 20, 1300, 1500, {}, std::vector(20, 4), {}};
    for (const int price : {6, 9, 11, 12, 15, 18, 22, 25, 29, 34, 40, 47}) planner.ordersByPrice[price] = {price};
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(planner.Plan());
}
BENCHMARK(PlanSixtyOrders)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velmora
