/*
 * Manages what the supervisor carries on his two trays: taking products, serving orders, throwing
 * away and the matching pose of the hands. GameDataManager decides what may be mixed or served,
 * and the first tray that passes is used, left before right. A change to a tray has to be followed
 * by CheckHandAnim, because isFreeHand and the pose are derived from the trays only there. Taking
 * and serving then end with ActionInLocationComplete, without which his queue would stand still.
 */
#include "level/staff/Supervisor.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/guests/Guest.h"
#include "level/staff/Tray.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

constexpr int kCleaningItem = 1;

// Tests the contents, not the tray, so an empty tray is offered to the test as well. Returns null
// when no tray passes.
template <class Test>
Tray* FirstHolding(const std::vector<Ref<Tray>>& trays, Test test) {
    const auto found =
        std::ranges::find_if(trays, [&](const Ref<Tray>& tray) { return test(tray->GetItemComponent()); });
    return found == trays.end() ? nullptr : found->Get();
}

}  // namespace

Tray* Supervisor::TrayThatTakes(int productId) const {
    return FirstHolding(trays, [=](const auto& held) { return GameDataManager::Instance()->CanMix(productId, held); });
}

Tray* Supervisor::TrayThatServes(int orderId) const {
    return FirstHolding(trays, [=](const auto& held) { return GameDataManager::Instance()->CanServe(orderId, held); });
}

bool Supervisor::CanAddToTray(int id) const {
    return TrayThatTakes(id) != nullptr;
}

bool Supervisor::CanServe(int orderId) const {
    return TrayThatServes(orderId) != nullptr;
}

bool Supervisor::HaveCleanItem() const {
    // The item may lie among others here, while ClearCleanerTray wants a tray that holds nothing
    // else: {1} passes both tests, {1, 5} only this one.
    return FirstHolding(trays, [](const auto& held) { return std::ranges::count(held, kCleaningItem) > 0; }) != nullptr;
}

bool Supervisor::HaveEmptyTray() const {
    return trays[0]->IsEmptyTray() && trays[1]->IsEmptyTray();
}

void Supervisor::AddComponentToTray(int id) {
    // If no tray takes the product, it is dropped without a failure and the queue goes on. Callers
    // that want the failure use TakeOrFail.
    if (Tray* tray = TrayThatTakes(id)) tray->AddComponent(id);
    CheckHandAnim();
    ActionInLocationComplete();
}

void Supervisor::TakeOrFail(int id) {
    // The queue is not stuck on this path: it goes on when the reaction to the failure ends.
    if (!CanAddToTray(id)) return FailAction(ActionType::FullHand);
    AddComponentToTray(id);
}

void Supervisor::ClearCleanerTray() {
    if (Tray* tray = FirstHolding(trays, [](const auto& held) { return held == std::vector{kCleaningItem}; }))
        tray->ClearTray();
}

void Supervisor::Serve(Guest* guest, int orderId) {
    if (Tray* tray = TrayThatServes(orderId)) {
        // The guest gets the picture of the order before the tray is cleared, as it is read from
        // what the tray holds.
        if (guest) guest->ReceiveOrderInRoom(tray->GetSpriteCurrent());
        tray->ClearTray();
    }
    // Runs even when no tray served the order, and so does the step after it, so the queue goes on
    // either way.
    CheckHandAnim();
    ActionInLocationComplete();
}

void Supervisor::RemoveLeftTray() {
    ThrowAway(*trays[0]);
}

void Supervisor::RemoveRightTray() {
    ThrowAway(*trays[1]);
}

void Supervisor::ThrowAway(Tray& tray) {
    const auto level = GamePlayController::Instance();
    if (level->gameState == GameState::End) return;
    // An empty tray makes no sound and is not reported to the level as trash.
    if (!tray.IsEmptyTray()) {
        AudioAssistant::Shot(NameSound::ITEM_TRASH);
        level->OnThrowTrash();
        tray.ClearTray();
    }
    // During a work the hands belong to the work animation. WorkComplete sets the pose afterwards
    // from what is left on the trays.
    if (!IsWorking()) CheckHandAnim();
}

void Supervisor::CheckHandAnim() {
    const bool holdsLeft = !trays[0]->IsEmptyTray();
    const bool holdsRight = !trays[1]->IsEmptyTray();
    // Set before SetIdle below, which asks HasFreeHands whether the third idle may play.
    isFreeHand = !holdsLeft && !holdsRight;
    if (isFreeHand) {
        animationController->ClearTrack(kHandsTrack);
    } else {
        // Both trays filled give the two-hand pose, otherwise the pose of the one filled side.
        const std::string& hold = holdsLeft && holdsRight ? HoldTwoHand : holdsLeft ? holdLeftHand : holdRightHand;
        animationController->PlayAnimation(kHandsTrack, hold, true);
    }
    // Also with full hands: starting the hold has dropped the call that leads from one idle to the next.
    SetIdle();
}

void Supervisor::ShowTrays(bool isShown) {
    for (const Ref<Tray>& tray : trays) tray->Object().SetActive(isShown);
}

void Supervisor::ResetTrays() {
    // A reset in the middle of a work finds the trays hidden by StartWork, and no WorkComplete
    // will follow to show them.
    ShowTrays(true);
    for (const Ref<Tray>& tray : trays) tray->ClearTray();
    // Comes after the clearing, so that the hands end up free.
    CheckHandAnim();
}

}  // namespace velmora
