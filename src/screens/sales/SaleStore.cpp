/*
 * Forwards each store request to the function bound in AppState<SaleStore>(), and falls back when
 * none is bound: not initialized, no price, or no action. An unbound Buy drops `done` without
 * calling it.
 */
#include "screens/sales/SaleStore.h"

#include "engine/core/Application.h"

namespace velmora {

bool SaleStore::IsInitialized() {
    const auto& ready = AppState<SaleStore>().isInitialized;
    return ready && ready();
}

void SaleStore::Initialize(Delivered restore) {
    if (const auto& start = AppState<SaleStore>().initialize) start(std::move(restore));
}

std::optional<std::string> SaleStore::GetPrice(std::string_view productId) {
    const auto& price = AppState<SaleStore>().getPrice;
    return price ? price(productId) : std::nullopt;
}

void SaleStore::Buy(std::string_view productId, Delivered done) {
    if (const auto& buy = AppState<SaleStore>().buy) buy(productId, std::move(done));
}

}  // namespace velmora
