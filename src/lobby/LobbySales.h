#pragma once

#include <functional>

namespace velmora {

/// How the lobby learns whether the shop holds its weekend sale, which the shop decides: `AppState<LobbySales>()`.
/// While it is unbound, there is no weekend sale.
class LobbySales {
public:
    static bool IsHaveWeekendSale();

    std::function<bool()> isHaveWeekendSale;
};

}  // namespace velmora
