/*
 * Plays out a failed action: the staff member's reaction, an icon beside them, a sound for some
 * failures, and hints on the map at places that would help. FailAction starts two independent
 * routines, one that waits for the reaction animation and then lets the queue go on, and one that
 * grows, holds and fades the icon. While failActionPlaying is set, new taps are queued but start
 * no walk. The icon's object is reused for each failure, so a new one first has to stop the old
 * routine and restore scale and alpha.
 */
#include "level/staff/Staff.h"

#include "data/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/spots/Room.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

constexpr std::string_view kWrongAnim = "wrong_order";
constexpr int kCleaningOrder = 0;

/// Shared by the staff: one icon shows at a time.
constexpr int kIconTweenId = 1;
// The icon shows for 0.5 + 1.2 + 0.5 = 2.2 seconds, however long the reaction animation lasts.
constexpr float kIconGrowSeconds = 0.5f;
constexpr float kIconHoldSeconds = 1.2f;
constexpr float kIconFadeSeconds = 0.5f;
constexpr float kIconFadeScale = 1.5f;

/// In the middle of where the player would tap it.
void HintAt(const Component* place) {
    // SourceOf ends in a plain lookup, and its result is passed on without a test.
    if (!place) return;
    const auto* area = place->Object().Get<TouchArea>();
    // The offset is in the object's own space, so it is added before the conversion to world
    // space. Without a touch area the object's origin is used.
    GamePlayController::Instance()->OnWrongActionFx(place->Object().ToWorld().Point(area ? area->offset : Vec2(0)));
}

// Machines are preferred to supplies: a product that an automatic machine has is hinted at there,
// even if a supply has it too.
const Component* SourceOf(int productId) {
    const auto map = MapController::Instance();
    if (const auto* machine = map->GetAutoMachineHasItemId(productId)) return machine;
    if (const auto* machine = map->GetManualMachineHasItemId(productId)) return machine;
    return map->GetItemSupplyHasItemId(productId);
}

// The cleaning order has a place of its own; any other order gets one hint for each of its
// products.
void HintAtSourcesOf(int orderId) {
    if (orderId == kCleaningOrder) return HintAt(MapController::Instance()->GetCleaningPosition());
    for (const int productId : GameDataManager::Instance()->GetListProductWithOrderId(orderId))
        HintAt(SourceOf(productId));
}

}  // namespace

void Staff::FailAction(ActionType actionType, int id) {
    failActionPlaying = true;
    animationController->PlayAnimation(0, kWrongAnim, false);
    // A second failure during the first restarts the wait. Two waits side by side would let the
    // earlier one release the queue in the middle of the new reaction.
    reaction.Kill();
    reaction = StartTask(React());

    switch (actionType) {
        case ActionType::OnCoolDown:
            Log::Debug("Action on cooldown");
            ShowFailureIcon(coolDownSprite);
            AudioAssistant::Shot(NameSound::STATION_IN_COOLDOWN);
            break;
        case ActionType::FullHand:
            Log::Debug("Action full hand");
            ShowFailureIcon(fullHandSprite);
            AudioAssistant::Shot(NameSound::HANDS_FULL);
            break;
        case ActionType::Wrong:
            // Without an order there is nothing to picture or point at, so only the animation
            // plays.
            if (id == kNoOrder) break;
            ShowWrongOrder(id);
            HintAtSourcesOf(id);
            break;
        case ActionType::NoRoom:
            Log::Debug("Action full room");
            ShowFailureIcon(noRoomSprite);
            for (const Room* room : MapController::Instance()->GetDirtyRoom()) HintAt(room);
            AudioAssistant::Shot(NameSound::ORDER_CHECKIN_FULL);
            break;
    }
}

Task Staff::React() {
    // Waits by time and not for the animation's end, so the queue is released even if another
    // animation has replaced this one.
    co_await Seconds(animationController->GetDurationAnimation(kWrongAnim));
    DoneWrongAnim();
}

void Staff::DoneWrongAnim() {
    // Cleared first, because an empty queue leads to SetIdle, which the flag could still block.
    failActionPlaying = false;
    ActionInLocationComplete();
}

bool Staff::IsBusy() const {
    // The flag alone does not block an idle: once the reaction is no longer playing on track 0, an
    // idle may start although the wait is not over.
    return isWorking || IsMoving() || (failActionPlaying && animationController->IsPlaying(0, kWrongAnim));
}

void Staff::ShowFailureIcon(const Sprite& sprite) {
    wrongActionImage->sprite = sprite;
    wrongActionImage->SetEnabled(true);
    wrongOrderImage->SetEnabled(false);
    TweenWrongAction();
}

void Staff::ShowWrongOrder(int orderId) {
    wrongOrderImage->sprite = MapController::Instance()->GetSpriteOrderUI(orderId);
    // Takes its size from the sprite, so it has to follow the assignment.
    wrongOrderImage->SetNativeSize();
    wrongOrderImage->SetEnabled(true);
    wrongActionImage->SetEnabled(false);
    TweenWrongAction();
}

void Staff::TweenWrongAction() {
    // The routine goes before the tween, since it would wake when the tween is killed and hide the
    // icon that is about to appear. The shared id also ends the other staff member's icon, whose
    // routine does wake and hides it.
    iconRoutine.Kill();
    Tweens::KillId(kIconTweenId, true);
    HideIcon();
    iconRoutine = StartTask(AnimateIcon());
}

Task Staff::AnimateIcon() {
    // The offset runs from icon to staff member, hence the minus. Staff at (3, 1) with the icon at
    // (3, 3) gives (0, -2); with the staff at (5, 1) the icon goes to (5, 3). It is placed once
    // and does not follow a walk.
    wrongActionTransform->SetWorldPosition(Object().WorldPosition() - offset);
    wrongActionTransform->SetActive(true);
    iconTween = Sequence(this)
                    .Append(ScaleTo(wrongActionTransform, 1, kIconGrowSeconds).SetEase(Ease::InOutQuint))
                    .AppendInterval(kIconHoldSeconds)
                    .Append(ScaleTo(wrongActionTransform, kIconFadeScale, kIconFadeSeconds))
                    .Join(FadeTo(wrongActionGroup, 0, kIconFadeSeconds))
                    .SetId(kIconTweenId);
    // Goes on also when the tween is killed.
    co_await iconTween;
    HideIcon();
}

// Leaves the state that AnimateIcon starts from. The fade ends at alpha 0 and nothing in the
// sequence raises it, so without the last line the next icon would be invisible.
void Staff::HideIcon() {
    wrongActionTransform->SetScale(0);
    wrongActionTransform->SetActive(false);
    wrongActionGroup->alpha = 1;
}

}  // namespace velmora
