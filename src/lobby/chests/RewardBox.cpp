/*
 * Shows one chest and carries out its opening. OpenBox either answers with a bubble or starts
 * Open, which plays the animation, hides the lobby's canvas and gives the reward popup two
 * callbacks: MarkOpened stores the opened mark, and OnCollected brings the lobby back and
 * refreshes the chest. The mark in PlayerPrefs decides whether a chest is opened; canOpen only
 * tells the lobby's round that the bar has just reached it.
 */
#include "lobby/chests/RewardBox.h"

#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr float kBurstDelay = 0.5f;
constexpr float kBubbleTime = 4;
constexpr Vec2 kBubbleOffset{0, -0.5f};

// Switches only the canvas, so the lobby object itself is not deactivated while the popup is up.
void ShowLobby(bool shown) {
    UI_Lobby* lobby = UI_Lobby::Instance();
    if (!lobby) return;
    if (Canvas* canvas = lobby->Object().Get<Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace

void RewardBox::SetData(const ChapterChest& data) {
    level = data.level;
    _data = data;
    // Needs the new level in place, since the opened mark is looked up by it.
    SetOpened();
}

bool RewardBox::IsOpened() const {
    return PlayerPrefs::GetInt(ChapterChestController::GetKeyLevel(level)) == 1;
}

void RewardBox::SetOpened() {
    const bool opened = IsOpened();
    tick->SetActive(opened);
    description = opened ? "chest_already_earned" : "chest_complete_level";
    canOpen = false;
    // One that is due but has not been collected hops, to be tapped.
    if (!opened && UserDataManager::GetCurrentLevel() >= level) {
        anim->SetAnimation(0, "ready", true);
    } else {
        anim->SetEmptyAnimation(0, 0);
        anim->SetToSetupPose();
    }
}

void RewardBox::OpenBox(Action callback) {
    // canOpen is not asked here, so a chest passed earlier can still be tapped open: level 15
    // opens at current level 17 if it has no mark.
    if (IsOpened() || UserDataManager::GetCurrentLevel() < level) {
        UI_Description::Instance()->ShowContent(Localized(description, level), {Object(), kBubbleOffset}, kBubbleTime,
                                                true);
        return;
    }
    StartTask(Open(std::move(callback)));
}

Task RewardBox::Open(Action callback) {
    canOpen = false;
    hit->SetInteractable(false);
    if (UI_Lobby* lobby = UI_Lobby::Instance()) lobby->SetLockPanel(true);
    const TrackEntryPtr opening = anim->SetAnimation(0, animName, false);
    // Not awaited: the burst comes half a second into the opening animation, while Open waits for
    // that animation to complete.
    StartTask(Burst());
    co_await Completion(opening);

    ShowLobby(false);
    const auto popup = UICanvasController::Instance()->CreateLayer<PopupReceiveReward>(UICanvasKey::POPUP_OPENREWARD);
    popup->Init(_data, WhileAlive(this, [this, callback] { OnCollected(callback); }),
                WhileAlive(this, [this] { MarkOpened(); }));
    UICanvasController::Instance()->ShowLayer(popup.Get());

    // Puts the chest back at rest behind the popup, so it can be tapped and animated again once
    // the lobby returns.
    anim->SetEmptyAnimation(0, 0);
    anim->SetToSetupPose();
    if (fxParticle) fxParticle->Object().SetActive(false);
    hit->SetInteractable(true);
}

Task RewardBox::Burst() {
    co_await Seconds(kBurstDelay);
    if (fxParticle) {
        fxParticle->Object().SetActive(true);
        fxParticle->Play();
    }
    Log::Debug("Opened Box Level {0}", level);
}

void RewardBox::MarkOpened() const {
    PlayerPrefs::SetInt(ChapterChestController::GetKeyLevel(level), 1);
}

void RewardBox::OnCollected(const Action& callback) {
    UI_Lobby* lobby = UI_Lobby::Instance();
    if (lobby) lobby->SetLockPanel(false);
    ShowLobby(true);
    if (isBigBox && lobby) {
        ChapterChestController& bar = lobby->Chests();
        // Comes after the unlocking above, because UpdateProgress locks the panel again. Once the
        // bar is empty, Initialized finds the mark of this big chest and moves on to the next
        // chapter, if there is one.
        bar.UpdateProgress(UserDataManager::GetCurrentLevel(), true, WhileAlive(&bar, [&bar] { bar.Initialized(); }));
    }
    SetOpened();
    if (callback) callback();
}

}  // namespace velmora
