/*
 * Queues guests and sends one taxi for each, in order of arrival. AddGuestToQueue starts RunTaxi
 * when it is idle; that loop brings a taxi to the stop, boards the front guest and leaves the
 * departure to TaxiMoveOut. The queue, the list of taxis and isProcessing are shared by these
 * routines, so ResetLocation has to stop them before it empties anything.
 */
#include "level/stations/TaxiStopStation.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/people/CoordinateHelper.h"

namespace velmora {
namespace {

constexpr float kFirstTaxiDelay = 2;
constexpr float kBoardingTime = 1;
constexpr float kArrivalDistance = 0.01f;

void Animate(const SceneObject& taxi, std::string_view name, bool loop) {
    if (auto* animation = taxi.Get<SkeletonAnimationController>()) animation->PlayAnimation(0, name, loop);
}

}  // namespace

void TaxiStopStation::Initialized() {
    OrderLocation::Initialized();
    InitOne();
}

void TaxiStopStation::InitOne() {
    // The queue is cleared on the first call alone; a later one leaves waiting guests in place.
    if (!std::exchange(isInited, true)) _queueGuest.clear();
}

void TaxiStopStation::ResetLocation() {
    StopObjectRoutines();
    // A stopped RunTaxi never reaches its last line, so the flag is cleared here; otherwise no
    // later guest could start a taxi.
    isProcessing = false;
    for (const GuestStay& stay : std::exchange(_queueGuest, {})) Board(stay);
    for (SceneObject* taxi : std::exchange(taxis, {})) {
        if (taxi) taxi->Destroy();
    }
    OrderLocation::ResetLocation();
    _guestStayInTable.clear();
}

void TaxiStopStation::AddGuestToQueue(Guest& guest) {
    _queueGuest.emplace_back(guest);
    // One run serves the whole queue, so a guest who joins during it is picked up by the loop.
    if (!isProcessing) StartOnObject(RunTaxi());
}

Task TaxiStopStation::RunTaxi() {
    isProcessing = true;
    // This delay comes once a run: the second taxi follows without it, but a guest who comes after
    // the queue has run empty waits for it again.
    co_await Seconds(kFirstTaxiDelay);
    while (!_queueGuest.empty()) {
        const Ref<SceneObject> taxi = &taxiPrefabs.Instantiate(&Object());
        taxis.push_back(taxi);
        taxi->SetWorldPosition(CoordinateHelper::NodePosition(spawnNodeId));
        co_await Drive(taxi, CoordinateHelper::NodePosition(stopNodeId));

        Animate(*taxi, "stop", false);
        const GuestStay stay = _queueGuest.front();
        _queueGuest.erase(_queueGuest.begin());
        // The departure runs on its own, so the next taxi can set out while this one is still
        // boarding.
        StartOnObject(TaxiMoveOut(taxi, CoordinateHelper::NodePosition(despawnNodeId)));
        Board(stay);
    }
    isProcessing = false;
}

Task TaxiStopStation::TaxiMoveOut(Ref<SceneObject> taxi, Vec2 lastPosition) {
    co_await Seconds(kBoardingTime);
    co_await Drive(taxi, lastPosition);
    // Off the list before it is destroyed, so that ResetLocation does not destroy it a second
    // time.
    std::erase(taxis, taxi);
    taxi->Destroy();
}

Task TaxiStopStation::Drive(Ref<SceneObject> taxi, Vec2 target) {
    Animate(*taxi, "drive", true);
    const Vec2 scale = taxi->Scale();
    // The sign of the way to go mirrors the taxi: at x 5 bound for x 2, a scale of 1 becomes
    // copysign(1, -3) = -1.
    taxi->SetScale({std::copysign(scale.x, target.x - taxi->WorldPosition().x), scale.y});
    while (glm::distance(taxi->WorldPosition(), target) > kArrivalDistance) {
        co_await NextFrame();
        // During a pause the loop keeps waiting frame by frame and the taxi stands still.
        if (GamePlayController::Instance()->gameState == GameState::Pause) continue;
        taxi->SetWorldPosition(MoveTowards(taxi->WorldPosition(), target, speed * Time::Delta()));
    }
}

void TaxiStopStation::Board(const GuestStay& stay) {
    Guest* guest = stay.Get();
    // A guest who is gone by now is skipped, and the taxi leaves empty.
    if (!guest) return;
    GamePlayController::Instance()->guestFactory->DeSpawn(guest->Object());
    guest->LeaveOrderLocation();
    ServeGuest(*guest);
    // A guest who was still walking here would keep its place in the row for good.
    KickOutThisGuestIfContain(*guest);
}

void TaxiStopStation::Check(const ContentNode& at) const {
    if (!taxiPrefabs || speed <= 0) at.Fail("a taxi stop needs taxiPrefabs and a speed above 0");
}

}  // namespace velmora
