#pragma once

#include <functional>

namespace velmora {

/// How the lobby reaches the sale packs and the weekend sale, which lie beside it: `AppState<LobbySales>()`. While
/// it is unbound, no pack is offered and there is no weekend sale.
class LobbySales {
public:
    /// The lobby has been made.
    static void Init();
    /// Offers the packs that are due now.
    static void RefreshPack();
    /// The store may have come up: the packs take its prices.
    static void RefreshInApp();
    static void UpdateEachSecond();
    static bool IsHaveWeekendSale();
    /// The weekend sale may open by itself at this visit.
    static bool IsAllowShowWeekendSale();

    std::function<void()> init, refreshPack, refreshInApp, updateEachSecond;
    std::function<bool()> isHaveWeekendSale, isAllowShowWeekendSale;
};

}  // namespace velmora
