#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/wallet/RewardElement.h"
#include "engine/core/Action.h"

namespace velmora {

/// A sale pack as the lose screen offers it.
struct SalePackOffer {
    int id = 0;
    std::vector<RewardElement> rewards;
};

/// How the result screens reach the sale packs and the store, which sit above them or come later:
/// `AppState<SaleLink>()`. While a part is unbound, no pack is on offer and nothing is reported.
class SaleLink {
public:
    /// A level has ended, won or lost: the sale packs keep count.
    static void LogEndGame(bool isWin);
    /// The pack of that id, when the store is ready and the pack may be offered now.
    static std::optional<SalePackOffer> AllowedPack(int packId);
    /// The pack has been shown to the player.
    static void ShowPack(int packId);
    /// Opens the sale screen on the pack; `onClosed` learns whether it was bought.
    static void OpenPack(int packId, std::function<void(bool bought)> onClosed);

    std::function<void(bool)> logEndGame;
    std::function<std::optional<SalePackOffer>(int)> allowedPack;
    std::function<void(int)> showPack;
    std::function<void(int, std::function<void(bool)>)> openPack;
};

}  // namespace velmora
