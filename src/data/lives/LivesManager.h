#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/DateTime.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class ContentNode;

/// Owns the lives: a level costs one, they come back with time, and a reward can make them infinite for some minutes.
/// It counts in game time while the game runs, and by the wall clock for time away. Every change is saved at once.
class LivesManager : public SingletonMonoBehavior<LivesManager> {
public:
    /// Once the save is loaded.
    void Initialize();
    bool IsInitialized() const { return isInit; }

    int Lives() const { return lives; }
    int MaxLives() const { return maxLives; }
    bool CanPlay() const { return lives > 0 || HasInfiniteLives(); }
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    bool HasMaxLives() const { return lives >= maxLives; }
    double SecondsToNextLife() const { return secondsToNextLife; }
    double SecondsToFullLives() const;

    std::string LivesText() const;
    /// What is left of the infinite lives, or else of the wait for a life; `CustomFullLivesText` when there is neither.
    std::string RemainingTimeString() const;

    /// False, and nothing changes, when the player cannot play.
    bool ConsumeLife();
    /// Also beyond the maximum. Does nothing while lives are infinite.
    void GiveLive(int count);
    /// Up to the maximum, and starts the recovery period anew.
    void GiveSlotLife(int count);
    void FillLives();
    /// Extends a period that is running.
    void GiveInifinite(int minutes);
    void Add30FreeMinutes() { GiveInifinite(30); }
    /// For this run only.
    void AddLifeSlots(int count, bool fillLives);

    /// Gives the save a new player's lives, without reading them back.
    void ResetUserData() const;
    /// Reads the lives from the save.
    void retrievePlayerPrefs();
    void ResetPlayerPrefs();

    void Check(const ContentNode& at) const;

    /// A key of the language packs.
    std::string CustomFullLivesText = "full_live_title";
    /// The count or the infinite state has changed.
    Event<> OnLivesChanged;
    /// Every frame while a wait is counted down.
    Event<> OnRecoveryTimeChanged;

private:
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
    void OnDestroy() override;

    void initTimer();
    void RecountInfiniteLives(DateTime now);
    void RecountRecovery(DateTime now);
    void CountDownRecovery();
    void StartRecovery();
    double SecondsToRecover() const { return MinutesToRecover * 60; }
    void AnnounceBoth() const;
    void SaveUserData() const;

    bool ResetPlayerPrefsOnPlay = false;
    int DefaultMaxLives = 5;
    double MinutesToRecover = 30;
    /// Shows more than an hour as ">3 hr".
    bool SimpleHourFormat = false;

    int lives = 0;
    int maxLives = 0;
    DateTime recoveryStartTime;
    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    DateTime infiniteLivesStartTime;
    int infiniteLivesMinutes = 0;
    bool calculateSteps = false;
    bool isInit = false;
    bool applicationWasPaused = false;

    BOOST_DESCRIBE_CLASS(LivesManager, (SingletonMonoBehavior<LivesManager>), (CustomFullLivesText), (),
                         (ResetPlayerPrefsOnPlay, DefaultMaxLives, MinutesToRecover, SimpleHourFormat))
};

}  // namespace velmora
