#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

/// How the upgrade engine reaches the lobby, which lies above it: `AppState<UpgradeLobby>()`. Unbound, there is no
/// lobby and nothing happens.
struct UpgradeLobby {
    /// The lobby layer is open.
    std::function<bool()> isOpen;
    /// A delivery car for a running upgrade, with its whole seconds left.
    std::function<void(int id, int64_t count, std::string name)> initUpgradeCar;
    std::function<void(int id)> destroyUpgradeCar;
    /// The lobby is still busy with what it offers before the upgrades, such as a chest.
    std::function<bool()> isBusy;

    bool IsOpen() const { return isOpen && isOpen(); }
    bool IsBusy() const { return isBusy && isBusy(); }
};

}  // namespace velmora
