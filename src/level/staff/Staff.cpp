/*
 * Runs the daily round of a staff member: set-up and reset for a level, timed work at a spot,
 * idling, and reactions to a tap on the staff member. Working starts a ring, and its finish
 * callback ends the work, runs the caller's completion and lets the queue send the staff member on
 * to the next spot. The flags isWorking and failActionPlaying, together with the walk, decide
 * whether an idle or the next walk may start, so they have to be cleared before SetIdle or
 * Thinking is called. Initialized has to run before any failure icon is shown, since it measures
 * where the icon belongs.
 */
#include "level/staff/Staff.h"

#include "data/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleSystem.h"
#include "level/GamePlayController.h"
#include "level/animation/Pool.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/people/CoordinateHelper.h"
#include "level/spots/Coordinate.h"
#include "level/staff/StaffTalkContent.h"
#include "level/timers/TimeCircle.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

// Track 0 plus kHandsTrack and kFaceTrack. A further track needs a higher count, or Initialized
// would leave its animation running.
constexpr int kTrackCount = 3;
constexpr size_t kIdleCount = 3;
/// On a roll from 1 to 100.
constexpr int kSecondIdleFrom = 30;
// Rolls 1 to 29 give the first idle, 30 to 79 the second, 80 to 100 the third.
constexpr int kThirdIdleFrom = 80;

}  // namespace

// SetIdle reads idles 0 to 2 without a bounds check. Entries past the third are accepted but not
// played.
void Staff::Check(const ContentNode& at) const {
    if (idles.size() < kIdleCount) at.Fail("expected at least three idles");
}

void Staff::OnEnable() {
    Input::TouchStarted().Add(this, [this](const Pointer& pointer) {
        if (pointer.picked == &Object()) OnTouch();
    });
}

void Staff::OnDisable() {
    Input::TouchStarted().RemoveAll(this);
}

// Also called by StaffTalkContentListener without a tap, so the state is tested here and not in
// the input handler.
void Staff::OnTouch() {
    if (GamePlayController::Instance()->gameState == GameState::Default) _talkContent->ShowTalkContent();
}

void Staff::SetStateColliderStaff(bool isActive) {
    if (_collider2D) _collider2D->SetEnabled(isActive);
}

void Staff::PlaceAtNode(int nodeId) {
    Object().SetWorldPosition(CoordinateHelper::NodePosition(nodeId));
}

void Staff::Initialized() {
    // Measured once, while the icon still hangs under the staff member. The next line moves it
    // beside them, and a later measurement would find it wherever the last failure left it.
    if (!std::exchange(isSetOffset, true)) offset = Object().WorldPosition() - wrongActionTransform->WorldPosition();
    wrongActionTransform->SetParent(Object().Parent());
    _talkContent->RecalculateContent();

    const auto data = GameDataManager::Instance();
    const bool isBoosted = data->IsBoosterUsing(BoosterType::SuperStaff);
    moveSpeed = data->GetStaffMoveSpeed();
    currentMoveSpeed = isBoosted ? 2 * moveSpeed : moveSpeed;
    currentNodeId = CoordinateHelper::FindNearestNode(Object().WorldPosition());
    ShowSpeedEffect(isBoosted);

    for (int track = 0; track < kTrackCount; ++track) animationController->ClearTrack(track);
    // Has to come before SetIdle, which does nothing while a work or a walk is still under way.
    DropEverything();
    SetIdle();
}

void Staff::Reset() {
    // The next walk starts from that node; and nobody is left hanging between two floors.
    if (IsMoving()) PlaceAtNode(currentNodeId);
    // Cancels the walk, so IsMoving has to be asked before this.
    DropEverything();
    ShowSpeedEffect(false);

    const auto map = MapController::Instance();
    if (!map || !map->orderComponentPools) return;
    for (SceneObject* child : wrongActionTransform->Children()) map->orderComponentPools->Despawn(*child);
}

void Staff::DropEverything() {
    // The queue is emptied before the first spot is told, so no spot finds itself still queued.
    for (const Ref<Coordinate>& spot : std::exchange(touchCoordinate, {})) {
        if (spot) spot->HideTick(true);
    }
    currentCoordinate = nullptr;
    CancelWalk();

    // A killed reaction does not reach DoneWrongAnim, so the flag is cleared by hand. The same
    // goes for the icon: its routine is killed before its tween, and HideIcon does the tidying.
    reaction.Kill();
    failActionPlaying = false;
    iconRoutine.Kill();
    iconTween.Kill();
    HideIcon();

    isWorking = false;
    StopTimeCircle();
}

void Staff::ShowSpeedEffect(bool isShown) {
    speedBooster->Object().SetActive(isShown);
    if (isShown) speedBooster->Play();
}

void Staff::OnFrame() {
    // Depth follows the position, so it is applied anew each frame.
    SetZ();
    // Else the legs and arms would go on while the walk or the work stands still.
    SetStateAniamtionPause((isWorking || IsMoving()) && IsLevelPaused());
    // A ring that is killed from outside reports nothing, and the work would never end.
    if (isWorking && !timeCircle->IsRunning()) {
        StopTimeCircle();
        // The completion handed to Working is not called on this path, and the work is reported as
        // no cleaning.
        WorkComplete(false);
        Thinking();
    }
}

void Staff::Working(float duration, Action onComplete, bool isCleaning) {
    isWorking = true;
    animationController->PlayAnimation(0, workAnim, true);
    // Else the pose of the carrying hands would lie over the work animation.
    animationController->ClearTrack(kHandsTrack);
    StartWork();
    AudioAssistant::Shot(NameSound::STATION_PREPARE);

    // With the booster a work of 6 seconds takes 3.
    if (GameDataManager::Instance()->IsBoosterUsing(BoosterType::SuperStation)) duration /= 2;
    const Action finish = [this, isCleaning, onComplete = std::move(onComplete)] {
        // Comes first because it clears isWorking; until then Thinking refuses to set out.
        // ResumeQueue comes last, so that a failure started by onComplete holds the queue back
        // until its reaction ends.
        WorkComplete(isCleaning);
        if (onComplete) onComplete();
        ResumeQueue();
    };
    timeCircle->Initialize(duration, follow, finish, {}, TimeCounter::CountDirection::MinToMax);
    timeCircle->Run();
}

void Staff::WorkComplete(bool /*isCleaning*/) {
    isWorking = false;
    SetIdle();
}

void Staff::SetWorkingInstantDone() {
    if (isWorking && timeCircle->IsRunning()) timeCircle->SetInstantDone();
}

void Staff::StopTimeCircle() {
    timeCircle->Stop();
}

void Staff::SetIdle() {
    if (IsBusy()) return;
    const int roll = Random::Shared().Range(1, 101);
    // Full hands turn the third idle into the second: a roll of 90 gives index 2 with free hands
    // and index 1 otherwise. Each idle plays once and its end rolls again, until something else
    // takes the track.
    const size_t index = roll < kSecondIdleFrom ? 0 : roll < kThirdIdleFrom || !HasFreeHands() ? 1 : 2;
    animationController->PlayAnimation(0, idles[index], false, 1, [this] { SetIdle(); });
}

void Staff::SetMovingAnim(MoveType moveType) {
    animationController->ClearTrack(0);
    animationController->PlayAnimation(0, AnimationFor(moveType), true);
}

void Staff::OnGoNextPath() {
    AdvanceOnPath();
}

}  // namespace velmora
