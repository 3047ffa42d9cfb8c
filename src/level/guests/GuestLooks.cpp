/*
 * Sets how a guest looks: animations on separate body, hands and face tracks, the items it carries
 * and its draw order. Everything animated goes through Play, and Restart clears the track before
 * it. The face setters also keep _isAngry in step with the face shown. Carried sprites go through
 * Carry, which switches their objects on and off.
 */
#include "engine/render/SpriteRenderer.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/guests/Guest.h"
#include "level/map/MapController.h"
#include "level/spots/OrderLocation.h"

namespace velmora {

void Guest::Play(Track track, const std::string& name, bool loop, Action onComplete) {
    animationController->PlayAnimation(track, name, loop, 1, std::move(onComplete));
}

// Clearing the track first makes the animation begin anew even if the same one is already on it.
void Guest::Restart(Track track, const std::string& name, bool loop) {
    animationController->ClearTrack(track);
    Play(track, name, loop);
}

// Idle starts before the callback runs, so a callback that plays a body animation of its own has
// the last word. The other way round, idle would replace it.
void Guest::PlayThenIdle(const std::string& name, Action callback) {
    Play(kBody, name, false, [this, callback = std::move(callback)] {
        Play(kBody, "idle", true);
        if (callback) callback();
    });
}

void Guest::AnimationAtCurrentLocation(StayAtLocationState stay) {
    Play(kBody, stay == StayAtLocationState::Sit ? "sit" : "idle", true);
}

// Empties the hands as well, since the item would otherwise stay visible without its animation.
// The face track is left as it is.
void Guest::ClearAnim() {
    animationController->ClearTrack(kHands);
    animationController->ClearTrack(kBody);
    Carry(*sprItemTray, {});
}

// The face loops on, while the body cheers once and falls back to idle.
void Guest::ShowHappiness(Action callback) {
    SetFaceHappy(true);
    PlayThenIdle("happy", std::move(callback));
}

void Guest::SetFaceNormal(bool loop) {
    _isAngry = false;
    Restart(kFace, "face_normal", loop);
}

void Guest::SetFaceAngry(bool loop) {
    _isAngry = true;
    Restart(kFace, "face_angry", loop);
}

void Guest::SetFaceHappy(bool loop) {
    _isAngry = false;
    Restart(kFace, "face_happy", loop);
}

// The carried sprites take the guest's own order, or they would stay at the old depth when the
// guest moves behind or in front of something.
void Guest::SetOrder(int order) {
    Character::SetOrder(order);
    sprItemTray->sortOrder = sprOnHeader->sortOrder = order;
}

// An empty sprite puts the item away, so callers need no separate call to hide it.
void Guest::Carry(SpriteRenderer& place, Sprite sprite) {
    place.sprite = sprite;
    // Following a bone poses the whole skeleton in every frame.
    place.Object().SetActive(static_cast<bool>(sprite));
}

void Guest::ReceiveOrderInRoom(Sprite sprite) {
    Carry(*sprItemTray, sprite);
}

// Takes an order id and looks the sprite up on the map, unlike ReceiveOrderInRoom, which is given
// the sprite.
void Guest::SetHeaderItem(int idOrder) {
    Carry(*sprOnHeader, MapController::Instance()->GetSpriteOrderOnHand(idOrder));
}

void Guest::SetFillSpine(float value) {
    animationController->SetFillMaterial(value);
}

}  // namespace velmora
