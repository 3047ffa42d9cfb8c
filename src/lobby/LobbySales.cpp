/*
 * Asks the bound function afresh on each call, so the answer may change during play.
 */
#include "lobby/LobbySales.h"

#include "engine/core/Application.h"

namespace velmora {

bool LobbySales::IsHaveWeekendSale() {
    const auto& ask = AppState<LobbySales>().isHaveWeekendSale;
    return ask && ask();
}

}  // namespace velmora
