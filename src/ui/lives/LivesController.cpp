/*
 * Binds the lives display to the lives manager. A coroutine waits for the manager, subscribes to
 * its two events and draws once. From then on a change of the lives redraws the count, the
 * infinity mark and the time, while a change of the recovery time redraws the time alone. The
 * public methods pass their requests on to the manager.
 */
#include "ui/lives/LivesController.h"

#include "data/lives/LivesManager.h"
#include "engine/core/Log.h"
#include "shell/language/LocalizeText.h"

namespace velmora {
namespace {

LivesManager& Manager() {
    return *LivesManager::Instance();
}

void LogMaxLives() {
    Log::Debug("Max lives is now {0}", Manager().MaxLives());
}

}  // namespace

Task LivesController::Initialize() {
    // The instance is tested first, because Manager() dereferences it without a check.
    co_await Until([] { return LivesManager::Instance() && Manager().IsInitialized(); });
    Manager().OnLivesChanged.Add(this, &LivesController::OnLivesChanged);
    Manager().OnRecoveryTimeChanged.Add(this, &LivesController::OnRecoveryTimeChanged);
    co_await NextFrame();
    // Drawn by hand, since whatever changed before the subscription was not heard here.
    OnLivesChanged();
    Log::Debug("Lives : {}", Manager().Lives());
}

void LivesController::OnLivesChanged() {
    const LivesManager& manager = Manager();
    infinity->SetActive(manager.HasInfiniteLives());
    UpdateUIHealth(manager.Lives(), manager.HasInfiniteLives(), manager.HasMaxLives());
    OnRecoveryTimeChanged();
}

void LivesController::UpdateUIHealth(int value, bool isInfinite, bool isFull) {
    liveAmountText->Object().SetActive(!isInfinite);
    liveAmountText->SetText(std::to_string(value));
    // Hidden only when the lives are full and not infinite, the one case in which no time runs.
    timeToNextLifeContainer->SetActive(isInfinite || !isFull);
}

void LivesController::OnRecoveryTimeChanged() {
    const LivesManager& manager = Manager();
    // Infinite lives count as running even if the lives are full, in step with the container in
    // UpdateUIHealth.
    const bool isCounting = manager.HasInfiniteLives() || !manager.HasMaxLives();
    auto* localized = TimeToNextLifeText->Object().Get<LocalizeText>();
    // Without a LocalizeText beside it, the text keeps both its alignment and its words.
    if (!localized) return;
    TimeToNextLifeText->align = isCounting ? Alignment::Left : Alignment::Center;
    if (isCounting) {
        // Or the word for full would come back whenever the widget is shown again.
        localized->SetLanguageId("");
        TimeToNextLifeText->SetText(manager.RemainingTimeString());
    } else {
        localized->SetLanguageId(manager.CustomFullLivesText, manager.RemainingTimeString());
    }
}

void LivesController::ConsumeLife() {
    Manager().ConsumeLife();
}

void LivesController::GiveOneLife() {
    Manager().GiveSlotLife(1);
}

void LivesController::FillLives() {
    Manager().FillLives();
}

void LivesController::GiveInifinite() {
    Manager().GiveInifinite(1);
}

void LivesController::IncreaseMaxLives() {
    Manager().AddLifeSlots(1, false);
    LogMaxLives();
}

void LivesController::ResetPlayerPrefs() {
    Manager().ResetPlayerPrefs();
    LogMaxLives();
    // Redraws directly, so that the display is right whether or not the reset raised an event.
    OnLivesChanged();
}

}  // namespace velmora
