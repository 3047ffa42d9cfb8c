/*
 * Moves both periods forward, by the wall clock in `initTimer` and by frame time in `OnFrame`.
 * `initTimer` runs at the start and after a pause, and works out the remaining seconds from the
 * stored start times. `OnFrame` then counts those seconds down until a pause clears
 * `calculateSteps`.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/lives/LivesManager.h"
#include "engine/core/Time.h"
#include "shell/clock/TimeManager.h"

namespace velmora {

void LivesManager::initTimer() {
    // A start that lies ahead means that the clock was set back, which must lengthen neither period.
    const DateTime now = TimeManager::GetNow();
    infiniteLivesStartTime = std::min(infiniteLivesStartTime, now);
    recoveryStartTime = std::min(recoveryStartTime, now);

    RecountInfiniteLives(now);
    // Needs the recount above, which decides whether the infinite period has outlasted the
    // absence.
    if (!HasInfiniteLives()) RecountRecovery(now);
    calculateSteps = true;
    AnnounceBoth();
}

void LivesManager::RecountInfiniteLives(DateTime now) {
    const double left = infiniteLivesMinutes * 60.0 - (now - infiniteLivesStartTime).TotalSeconds();
    if (left <= 0) infiniteLivesMinutes = 0;
    remainingSecondsWithInfiniteLives = std::max(left, 0.0);
}

void LivesManager::RecountRecovery(DateTime now) {
    double elapsed = (now - recoveryStartTime).TotalSeconds();
    // Each full period buys one life, up to the maximum. At 30 minutes a life, 70 minutes away
    // take 1 of 5 lives to 3, and the 10 left over shorten the next wait to 20.
    for (; !HasMaxLives() && elapsed >= SecondsToRecover(); elapsed -= SecondsToRecover()) {
        ++lives;
        recoveryStartTime = now;
    }
    SaveUserData();
    secondsToNextLife = HasMaxLives() ? 0 : SecondsToRecover() - elapsed;
}

void LivesManager::StartRecovery() {
    recoveryStartTime = TimeManager::GetNow();
    secondsToNextLife = SecondsToRecover();
    OnRecoveryTimeChanged.Raise();
}

void LivesManager::OnFrame() {
    if (!calculateSteps || (HasMaxLives() && !HasInfiniteLives())) return;
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= Time::Delta();
        if (!HasInfiniteLives()) {
            remainingSecondsWithInfiniteLives = 0;
            // The next `GiveInifinite` adds to this number, so a leftover 30 would make a new
            // grant of 30 count as 60 at the next recount.
            infiniteLivesMinutes = 0;
            infiniteLivesStartTime = {};
            OnLivesChanged.Raise();
        }
    }
    // Also reached while lives are infinite, so spent lives keep coming back meanwhile.
    CountDownRecovery();
}

void LivesManager::CountDownRecovery() {
    if (secondsToNextLife > 0) {
        secondsToNextLife -= Time::Delta();
    } else {
        GiveSlotLife(1);
        OnLivesChanged.Raise();
        // Follows the gift because the new count decides whether there is another wait.
        secondsToNextLife = HasMaxLives() ? 0 : SecondsToRecover();
    }
    OnRecoveryTimeChanged.Raise();
}

void LivesManager::OnAppPause(bool isPaused) {
    const bool wasPaused = std::exchange(applicationWasPaused, isPaused);
    if (isPaused) {
        calculateSteps = false;
    } else if (wasPaused && isInit) {
        // Frames do not measure the time away, so the clock has to. Before `Initialize` there is
        // nothing read to recount, and `initTimer` could save the defaults over the player's
        // lives.
        initTimer();
    }
}

double LivesManager::SecondsToFullLives() const {
    // The life under way is covered by `secondsToNextLife`, hence the -1. At 3 of 5 with 600
    // seconds to go and 1800 a life, it is 600 + 1800 = 2400.
    return HasMaxLives() ? 0 : secondsToNextLife + SecondsToRecover() * (maxLives - lives - 1);
}

std::string LivesManager::LivesText() const {
    return HasInfiniteLives() ? "∞" : std::to_string(lives);
}

std::string LivesManager::RemainingTimeString() const {
    if (!HasInfiniteLives() && HasMaxLives() && !CustomFullLivesText.empty()) return CustomFullLivesText;
    const TimeSpan left = TimeSpan::FromSeconds(
        std::max(0.0, HasInfiniteLives() ? remainingSecondsWithInfiniteLives : secondsToNextLife));
    const double hours = left.TotalHours();
    if (hours < 1) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    // 200 minutes give ">3 hr" here, and "03:20:00" without the simple format.
    if (hours > 1 && SimpleHourFormat) return fmt::format(">{} hr", std::lround(hours));
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(hours), left.Minutes(), left.Seconds());
}

}  // namespace velmora
