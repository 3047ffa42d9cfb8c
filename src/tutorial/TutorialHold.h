#pragma once

namespace velmora {

/// What a tutorial may switch off for a while: chest opening, the quit buttons, the guests' order timers, the coffee
/// machine's ring, touch detection, the overlay's raycaster and the time scale. A tutorial that ends early, skipped,
/// replaced or without a target, gives them all back, so that neither the lobby nor a level is left locked.
class TutorialHold {
public:
    static void Release();
};

}  // namespace velmora
