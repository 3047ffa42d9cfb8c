#pragma once

#include <functional>

namespace velmora {

/// The way into the shop from anywhere: `ShopDoor::Open()`. The app binds `AppState<ShopDoor>().isStoreReady` to the
/// store; while it is unbound or not ready, the player is told that the shop cannot open.
class ShopDoor {
public:
    static void Open();
    static bool IsStoreReady();

    std::function<bool()> isStoreReady;
};

}  // namespace velmora
