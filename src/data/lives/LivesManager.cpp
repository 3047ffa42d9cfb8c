/*
 * Changes the lives and carries them to and from the save. `Initialize` reads the stored values,
 * then has `initTimer` credit the time spent away, and sets `isInit` after both. From then on the
 * methods change the count or the infinite period, raise the events and write all four stored
 * values through `Store`.
 */
#include "data/lives/LivesManager.h"

#include "data/UserDataManager.h"
#include "engine/assets/ContentNode.h"
#include "shell/clock/TimeManager.h"

namespace velmora {
namespace {

constexpr int kLeastMaxLives = 5;

void Store(int lives, DateTime recoveryStart, DateTime infiniteStart, int infiniteMinutes) {
    UserDataManager::SetUserAssetCurrentLives(lives);
    UserDataManager::SetUserAssetRecoveryLivesStartTime(recoveryStart.Ticks());
    UserDataManager::SetUserAssetInfiniteLivesStartTime(infiniteStart.Ticks());
    UserDataManager::SetUserAssetInfiniteLivesMinutes(infiniteMinutes);
    UserDataManager::LocalSave();
}

}  // namespace

void LivesManager::Check(const ContentNode& at) const {
    if (MinutesToRecover <= 0) at.Fail("expected MinutesToRecover above 0");
}

void LivesManager::Initialize() {
    isInit = false;
    ResetPlayerPrefsOnPlay = false;
    retrievePlayerPrefs();
    initTimer();
    isInit = true;
}

void LivesManager::retrievePlayerPrefs() {
    remainingSecondsWithInfiniteLives = 0;
    maxLives = std::max(DefaultMaxLives, kLeastMaxLives);
    infiniteLivesStartTime = DateTime(UserDataManager::UserAssetAssetInfiniteLivesStartTime());
    infiniteLivesMinutes = UserDataManager::UserAssetInfiniteLivesMinutes();
    lives = UserDataManager::UserAssetCurrentLives();
    const int64_t recoveryStart = UserDataManager::UserAssetAssetRecoveryLivesStartTime();
    // Zero means that no start is stored. Taken as a date it would lie so far back that
    // `RecountRecovery` would refill every life.
    recoveryStartTime = recoveryStart != 0 ? DateTime(recoveryStart) : TimeManager::GetNow();
    // Comes last because `FillLives` saves all the fields read above. It also needs the infinite
    // seconds to be zero here, or it would return without doing anything.
    if (lives > maxLives) FillLives();
}

void LivesManager::SaveUserData() const {
    Store(lives, recoveryStartTime, infiniteLivesStartTime, infiniteLivesMinutes);
}

void LivesManager::ResetUserData() const {
    Store(DefaultMaxLives, {}, {}, 0);
}

void LivesManager::ResetPlayerPrefs() {
    ResetUserData();
    retrievePlayerPrefs();
}

void LivesManager::OnDestroy() {
    // A copy that never read the save would empty it.
    if (isInit) SaveUserData();
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (lives < 1) return false;
    // Must precede the decrement, which can make a full count look partial. Below the maximum a
    // wait is already running, and starting it again would discard its progress.
    if (HasMaxLives()) StartRecovery();
    --lives;
    OnLivesChanged.Raise();
    SaveUserData();
    return true;
}

void LivesManager::GiveLive(int count) {
    if (HasInfiniteLives()) return;
    lives += count;
    AnnounceBoth();
    SaveUserData();
}

void LivesManager::GiveSlotLife(int count) {
    if (HasMaxLives()) return;
    // With 4 of 5 lives, a count of 3 adds 1.
    lives += std::min(maxLives - lives, count);
    recoveryStartTime = TimeManager::GetNow();
    SaveUserData();
    AnnounceBoth();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    secondsToNextLife = 0;
    lives = maxLives;
    AnnounceBoth();
    SaveUserData();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes < 1) return;
    // A running period keeps its start and grows in length: 20 minutes into a period of 30,
    // another 30 makes 60 in all and leaves 40.
    if (!HasInfiniteLives()) infiniteLivesStartTime = TimeManager::GetNow();
    infiniteLivesMinutes += minutes;
    remainingSecondsWithInfiniteLives += minutes * 60.0;
    SaveUserData();
    AnnounceBoth();
}

void LivesManager::AddLifeSlots(int count, bool fillLives) {
    // Tested against the old maximum: a full player has no wait running, but may have room for
    // another life once `maxLives` grows.
    if (HasMaxLives() && !HasInfiniteLives()) StartRecovery();
    maxLives += count;
    fillLives ? FillLives() : SaveUserData();
    initTimer();
}

void LivesManager::AnnounceBoth() const {
    OnRecoveryTimeChanged.Raise();
    OnLivesChanged.Raise();
}

}  // namespace velmora
