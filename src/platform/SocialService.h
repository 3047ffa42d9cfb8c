#pragma once

#include <functional>

namespace velmora {

/// The social network's kit: it counts starts of the game, and may cover the game with its own screens.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// `onHideGame` learns whether the game is now shown (true) or hidden behind the kit's screens.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    /// Counts one start of the game.
    virtual void ActivateApp() = 0;
};

}  // namespace velmora
