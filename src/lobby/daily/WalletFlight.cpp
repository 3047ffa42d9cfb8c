/*
 * Draws the trip of coins or diamonds to the player's wallet; it is purely a picture, and no
 * balance changes here.
 */
#include "lobby/daily/WalletFlight.h"

#include "ui/layers/AbsUICanvas.h"
#include "ui/wallet/BaseUserDataAssetUIShow.h"
#include "ui/wallet/GlobalCurrency.h"

namespace velmora {

void FlyToWallet(const AbsUICanvas& layer, RewardType type, const SceneObject& from) {
    if (type != RewardType::COIN && type != RewardType::DIAMOND) return;
    const auto flights = GlobalCurrency::Instance();
    if (!flights) return;
    for (BaseUserDataAssetUIShow* counter : layer.arrayShows) {
        if (!counter || counter->userDataType != type) continue;
        // The pill's picture, beside its figure, is what the flight aims at.
        const SceneObject& figure = counter->Object();
        const SceneObject* icon = figure.Parent() ? figure.Parent()->Find("icon") : nullptr;
        // Without a parent or an "icon" under it, the flight ends at the figure itself.
        const Vec2 to = (icon ? *icon : figure).WorldPosition();
        flights->ShowCurrency(
            type == RewardType::COIN ? GlobalCurrency::CurrencyType::COIN : GlobalCurrency::CurrencyType::DIAMOND,
            from.WorldPosition(), to);
        // One flight is enough: a second counter of the same type on the layer gets none.
        return;
    }
}

}  // namespace velmora
