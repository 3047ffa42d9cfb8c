/*
 * Forwards each static call to the function bound in the app-wide SaleLink, testing it first
 * because calling an empty std::function throws.
 */
#include "screens/results/SaleLink.h"

#include "engine/core/Application.h"

namespace velmora {

void SaleLink::LogEndGame(bool isWin) {
    if (const auto& log = AppState<SaleLink>().logEndGame) log(isWin);
}

std::optional<SalePackOffer> SaleLink::AllowedPack(int packId) {
    const auto& find = AppState<SaleLink>().allowedPack;
    return find ? find(packId) : std::nullopt;
}

void SaleLink::ShowPack(int packId) {
    if (const auto& show = AppState<SaleLink>().showPack) show(packId);
}

// With `openPack` unbound, `onClosed` is dropped without being called.
void SaleLink::OpenPack(int packId, std::function<void(bool)> onClosed) {
    if (const auto& open = AppState<SaleLink>().openPack) open(packId, std::move(onClosed));
}

}  // namespace velmora
