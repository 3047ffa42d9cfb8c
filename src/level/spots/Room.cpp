/*
 * Takes a bedroom from free to full, to dirty and back to free. A tap on a free room goes to the
 * check-in desk, and one on a dirty room or an ordering guest goes to the supervisor, whose
 * arrival then answers the order or starts the cleaning. Cleaning by hand and by wand both end in
 * `WorkComplete`. Between the handing out of the key and the guest's arrival, a watch task can
 * free the room again.
 */
#include "level/spots/Room.h"

#include "data/hotel/ItemData.h"
#include "engine/render/ParticleSystem.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/guests/Guest.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/staff/Supervisor.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

constexpr int kCleaningOrder = 0;
constexpr int kTierInForce = -1;
constexpr float kWandSpeed = 1.2f;
constexpr float kWandSeconds = 0.6f;
constexpr float kFairySeconds = 1.5f;

void ShowEffect(ParticleSystem& effect, bool isShown) {
    effect.Object().SetActive(isShown);
    isShown ? effect.Play() : effect.Stop();
}

CheckInLocation& CheckInDesk() {
    return *MapController::Instance()->GetCheckLocation(MapController::CheckingLocation::CheckIn);
}

}  // namespace

void Room::Initialized() {
    BaseRoom::Initialized();
    state = RoomState::CleanAndEmpty;
    dirty->SetActive(false);
    orderTimeExtra = TierOf(id).bonusWaitTime;
}

void Room::ResetLocation() {
    BaseRoom::ResetLocation();
    state = RoomState::CleanAndEmpty;
    // Both tasks are stopped before the parts are hidden; left running, the wand could show its
    // effect again and the watch could clear a guest of the next round.
    magic.Kill();
    keyWatch.Kill();
    StopCleaning();
    for (SceneObject* part : {dirty.Get(), door.Get(), glow.Get(), &magicWandAnim->Object()}) part->SetActive(false);
    for (ParticleSystem* effect : {sleep, fairy, cleanDone}) ShowEffect(*effect, false);
}

void Room::OnTouch() {
    if (state == RoomState::CleanAndEmpty) {
        CheckInDesk().OnRoomTouch(*this);
    } else if (state == RoomState::Dirty || HasOrderingGuest()) {
        // A full room whose guest wants nothing matches neither branch, so the tap has no effect.
        Supervisor::Instance()->TouchCoordinate(this);
    }
}

void Room::Highlight(bool active) {
    glow->SetActive(active);
}

bool Room::CanGuestMoveHere() const {
    return !_currentGuest && state == RoomState::CleanAndEmpty;
}

void Room::SetGuestMoveToThisRoom() {
    // Full from the moment the key is given, not from the arrival, so `CanGuestMoveHere` already
    // refuses others while the guest is walking.
    state = RoomState::Full;
    dirty->SetActive(false);
    door->SetActive(true);
    Highlight(false);
    if (doorCard) doorCard->PlayAnimation(1, "animation", false);
}

void Room::ExpectGuest(Guest& guest) {
    // The watch of an earlier holder must end first, or it could free the room that now belongs to
    // this guest.
    keyWatch.Kill();
    keyWatch = StartTask(WatchKeyHolder(&guest));
}

// Looks once a frame whether the guest still exists, is active and holds this room's id. Arrival,
// `SetDirtyRoom` and a reset kill the task from outside, so the lines after the loop run only when
// the holder is lost.
Task Room::WatchKeyHolder(Ref<Guest> guest) {
    while (guest && guest->Object().IsActive() && guest->_roomIdCheckIn == id) co_await NextFrame();
    ClearGuest();
    door->SetActive(false);
    OpenForGuests();
}

void Room::OnGuestMoveComplete(Guest& guest) {
    keyWatch.Kill();
    BaseRoom::OnGuestMoveComplete(guest);
    state = RoomState::Full;
}

void Room::OnGuestStartOrder() {
    door->SetActive(false);
}

void Room::OnGuestOrderComplete() {
    // The clock may have ended while the guest was taking its order in hand.
    door->SetActive(state == RoomState::Full);
}

void Room::SetRoomSleep(bool enable) {
    ShowEffect(*sleep, enable);
}

void Room::ServeGuest(Guest& /*guest*/) {
    // The callback keeps its own copy of the guest, since `_currentGuest` may have changed by the
    // time it runs.
    _currentGuest->ReceiveOrder([guest = _currentGuest] { guest->ClearAnim(); });
}

void Room::OnGuestLeave(Guest& guest) {
    // One who only passes the door, or who lingered there after its stay, must not dirty another's room.
    const bool wasItsGuest = _currentGuest == &guest;
    BaseRoom::OnGuestLeave(guest);
    if (wasItsGuest) SetDirtyRoom();
}

void Room::SetDirtyRoom() {
    state = RoomState::Dirty;
    keyWatch.Kill();
    dirty->SetActive(true);
    door->SetActive(false);
    Highlight(false);
    SetRoomSleep(false);
    StopCleaning();
}

void Room::ClearGuest() {
    // The qualified call passes over the room's own `ResetLocation`, which would kill `keyWatch`,
    // the very task from which `WatchKeyHolder` calls this.
    BaseRoom::ResetLocation();
}

void Room::SupervisorMoveComplete() {
    // An empty reference or an inactive guest at the front does not count, so a dirty room can
    // still be cleaned.
    const bool hasGuest = !_guests.empty() && _guests.front() && _guests.front()->Object().IsActive();
    if (hasGuest) {
        HasOrderingGuest() ? AnswerOrder() : AnswerNothingToDo();
    } else if (state == RoomState::Dirty) {
        StartCleaning();
    } else if (!_currentGuest) {
        AnswerNothingToDo();
    }
}

void Room::StartCleaning() {
    Supervisor& supervisor = *Supervisor::Instance();
    // Without the cleaning item the visit fails and the room stays dirty, so the player can tap it
    // again later.
    if (!supervisor.HaveCleanItem()) {
        AudioAssistant::Shot(NameSound::MISSING_INGREDIENT);
        supervisor.FailAction(ActionType::Wrong, kCleaningOrder);
        return;
    }
    isBeingCleaned = true;
    ShowEffect(*cleaning, true);
    supervisor.Working(GamePlayController::Instance()->GetCleanTime(kTierInForce),
                       WhileAlive(this, [this] { WorkComplete(); }), true);
}

void Room::StopCleaning() {
    isBeingCleaned = false;
    ShowEffect(*cleaning, false);
}

void Room::WorkComplete() {
    // The supervisor and the wand may both be at work here. The first to finish changes the state,
    // and the second stops at this test, so the level hears of one cleaning only once.
    if (state != RoomState::Dirty) return;
    GamePlayController& level = *GamePlayController::Instance();
    level.ClearRoomDone();
    level.OrderAtRoomDone(this);
    dirty->SetActive(false);
    OpenForGuests();
    StopCleaning();
    ShowEffect(*cleanDone, true);
}

void Room::OpenForGuests() {
    state = RoomState::CleanAndEmpty;
    // A room that becomes free while a guest is choosing joins the glowing ones at once.
    Highlight(CheckInDesk().IsHaveGuestChoosingRoom());
}

void Room::FairyTaleFx() {
    // A second call starts the magic afresh instead of running two tasks on the same effects.
    magic.Kill();
    magic = StartTask(CleanByMagic());
}

Task Room::CleanByMagic() {
    magicWandAnim->Object().SetActive(true);
    if (const TrackEntryPtr wave = magicWandAnim->SetAnimation(0, "use", false)) {
        wave->speed = kWandSpeed;
        wave->completed.Add(this, [this] { magicWandAnim->Object().SetActive(false); });
    }
    // The wave plays on during this wait. The room is clean after 0.6 seconds, and the fairy
    // effect ends at 0.6 + 1.5 = 2.1 seconds.
    co_await Seconds(kWandSeconds);
    ShowEffect(*fairy, true);
    WorkComplete();
    co_await Seconds(kFairySeconds);
    ShowEffect(*fairy, false);
}

}  // namespace velmora
