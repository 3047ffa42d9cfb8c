#pragma once

#include "platform/AnalyticsService.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Brings up analytics and remote configuration, and reports how far the player has come on leaving the game.
class FirebaseManager : public SingletonMonoBehavior<FirebaseManager> {
public:
    /// The services may be used. Never goes back to false.
    bool isFirebaseInitialized = false;

private:
    void OnStart() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    Task CheckUntilReady();
    Task CheckDependencies();
    Task FetchRemoteValues();

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    BOOST_DESCRIBE_CLASS(FirebaseManager, (SingletonMonoBehavior<FirebaseManager>), (), (), ())
};

}  // namespace velmora
