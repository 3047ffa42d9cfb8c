/*
 * Makes the feedback effects that rise from a guest or light up the level: payments, likes, happy
 * icons, thanks, rings and the disco. The guest effects go through SpawnAt, which clones a
 * template and carries the guest's place from the hotel's view to the interface's. A tween
 * sequence bound to the clone then moves and fades payments, icons and rings, and destroys them at
 * its end. The happy icon lives across two calls: OrderHappy stores it in the guest's happyObject,
 * and Happy takes it out again. The disco is an object of the scene that is only switched on and
 * off.
 */
#include "screens/hud/GamePlayUI.h"

#include <fmt/format.h>
#include <cmath>
#include "data/GameDataManager.h"
#include "engine/camera/View.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/animation/HappyIconHandle.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestTimer.h"
#include "level/map/FollowTarget.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"

namespace velmora {
namespace {

// From the guest's patience bubble, in the hotel's units.
constexpr Vec2 kMoneyOffset{0.25f, -0.28f};
constexpr Vec2 kHappyOffset{0.25f, -0.25f};
constexpr Vec2 kThanksOffset{0.25f, 0.5f};

constexpr Color kDoubledColor{1, 215 / 255.0f, 71 / 255.0f, 1};
constexpr float kCoinsCountedPerSecond = 60;
// Also the longest that a doubled sum may count, so the final amount stands before the payment
// starts to fade at 0.8 s.
constexpr float kMoneyRiseTime = 0.7f;
constexpr float kLikeHoldTime = 1.2f;
// Counted from the time given to FlyToMission, not from the start of the sequence.
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightTime = 0.4f;
constexpr float kDiscoTime = 2;

// The offset is added before the conversion, so it is measured in the hotel's units and follows
// that camera's zoom. The point goes from the hotel's world to the screen, then to the interface's
// world, because the two views have their own coordinates.
SceneObject& SpawnAt(const ObjectTemplate& effect, SceneObject* parent, const Guest& guest, Vec2 offset) {
    SceneObject& object = effect.Instantiate(parent);
    const Vec2 onScreen = View::World().WorldToScreen(guest.OrderReception()->Object().WorldPosition() + offset);
    object.SetWorldPosition(View::Interface().ScreenToWorld(onScreen));
    return object;
}

// The sign is written for gains too: 25 shows as "+25". The text must sit on the payment's first
// child.
void ShowAmount(const SceneObject& payment, long amount) {
    payment.Child(0).Get<Text>()->SetText(fmt::format("{:+}", amount));
}

/// Ends an icon's sequence: it stays for 0.7 s, fading in the last of them.
void Linger(const Sequence& sequence, SceneObject& icon) {
    sequence.AppendInterval(0.5f).Append(FadeTo(icon.Get<CanvasGroup>(), 0, 0.2f));
    sequence.OnComplete(&icon, &SceneObject::Destroy);
}

// Keeps the icon's picture back until the guest is first in line at the check-out. The wait also
// ends when the guest is gone. The second test is needed because Happy may have taken the icon
// meanwhile, or a later order may have replaced it; this task must then leave it alone.
Task AppearAtCheckOut(Ref<SceneObject> icon, Ref<Guest> guest) {
    const Ref<CheckInLocation> desk =
        MapController::Instance()->GetCheckLocation(MapController::CheckingLocation::CheckOut);
    co_await Until([=] { return !guest || (desk && desk->GetTableGuestFirstAvailableToOrder() == guest.Get()); });
    if (!guest || guest->happyObject.Get() != icon.Get()) co_return;
    icon->Child(0).SetActive(true);
    icon->Get<HappyIconHandle>()->AppearIcon();
}

}  // namespace

// Coins and amount start at the same point. The rise is joined to the 0.8 s interval, so it runs
// from 0 to 0.7 s; the fade follows from 0.8 to 1.1 s, and then both objects go. The shower is
// held by a Ref and tested, as it may be gone by then.
SceneObject& GamePlayUI::SpawnPayment(const ObjectTemplate& effect, int value, const Guest& guest) {
    const Ref<SceneObject> shower = &SpawnAt(coins, moneyTransform, guest, kMoneyOffset);
    shower->Get<ParticleSystem>()->Play();
    SceneObject& payment = SpawnAt(effect, moneyTransform, guest, kMoneyOffset);
    ShowAmount(payment, value);
    Sequence(&payment)
        .AppendInterval(0.8f)
        .Join(MoveYTo(payment, Space::Local, payment.LocalPosition().y + 10, kMoneyRiseTime))
        .Append(FadeTo(payment.Get<CanvasGroup>(), 0, 0.3f))
        .OnComplete(&payment, [&payment, shower] {
            if (shower) shower->Destroy();
            payment.Destroy();
        });
    return payment;
}

void GamePlayUI::Money(int value, Guest& guest) {
    SpawnPayment(money, value, guest);
}

void GamePlayUI::DoubleMoney(int value, int value2, Guest& guest) {
    SceneObject& payment = SpawnPayment(doubleMoney, value, guest);
    payment.Child(0).Get<Text>()->color = kDoubledColor;
    SceneObject& icon = payment.Child(1);
    icon.SetScale(0.5f);
    icon.SetActive(true);
    ScaleTo(icon, 1, 1).SetEase(Ease::OutElastic);

    // A large sum counts faster, so that the true amount is always there to be read.
    const auto from = static_cast<float>(value), to = static_cast<float>(value2);
    // At 60 coins a second, 10 to 20 takes about 0.17 s. The limit of 0.7 s is reached at a
    // difference of 42, so 100 to 200 also takes 0.7 s instead of 1.67 s.
    const float seconds = std::min(std::abs(to - from) / kCoinsCountedPerSecond, kMoneyRiseTime);
    // The steps between are fractions, so each is rounded to whole coins before it is shown.
    ValueBetween(&payment, from, to, seconds, [&payment](float shown) {
        ShowAmount(payment, std::lround(shown));
    }).SetEase(Ease::Linear);
}

// The target is read when the sequence is built, so the icon doesn't follow a mission picture that
// moves later. A like passes 1.2 and flies from 1.7 to 2.1 s; a happy icon passes 0.8 and flies
// from 1.3 to 1.7 s.
void GamePlayUI::FlyToMission(const Sequence& sequence, float at, SceneObject& icon) const {
    sequence.Insert(at + kFlightDelay, MoveTo(icon, missionObject->Object().WorldPosition(), kFlightTime));
}

void GamePlayUI::Like(Guest& guest, bool isMission) {
    if (!GameDataManager::Instance()->IsFeatureUnlock(FeatureType::LIKE)) return;
    SceneObject& icon = SpawnAt(like, likeTransform, guest, Vec2(0));
    // A like given at a desk goes with the guest who walks off from it, until it flies to the mission.
    const Ref<FollowTarget> follow = icon.Get<FollowTarget>();
    if (follow) follow->SetTarget(guest.Object());
    const Sequence sequence = Sequence(&icon).AppendInterval(kLikeHoldTime);
    if (isMission) {
        if (icon.ChildCount() > 0) {
            SceneObject& glow = icon.Child(0);
            glow.SetScale(0);
            sequence.AppendCallback([&glow] { glow.SetActive(true); }).Append(ScaleTo(glow, 1, 1.2f));
        }
        // Falls at 1.7 s, the moment the flight starts, so that following the guest doesn't
        // compete with the move to the mission.
        sequence.InsertCallback(kLikeHoldTime + kFlightDelay, [follow] {
            if (follow) follow->ClearTarget();
        });
        FlyToMission(sequence, kLikeHoldTime, icon);
    }
    Linger(sequence, icon);
}

void GamePlayUI::OrderHappy(Guest& guest) {
    if (!GameDataManager::Instance()->IsFeatureUnlock(FeatureType::HAPPY)) return;
    SceneObject& icon = SpawnAt(happy, happyTransform, guest, kHappyOffset);
    // Must be set before the task starts, since AppearAtCheckOut compares it with its own icon and
    // gives up on a mismatch.
    guest.happyObject = &icon;
    icon.SetScale(0.55f);
    icon.Get<FollowTarget>()->SetTarget(guest.Object());
    icon.Get<HappyIconHandle>()->StartTask(AppearAtCheckOut(&icon, &guest));
}

// Does nothing without a stored icon, as when the feature was locked at the order. Taking the icon
// out of the guest also makes a second call harmless.
void GamePlayUI::Happy(Guest& guest, bool isMission) {
    if (!guest.happyObject) return;
    // From here on the icon is on its own: the guest may leave, or come back from the pool, while it flies.
    SceneObject& icon = *std::exchange(guest.happyObject, nullptr);
    icon.Get<FollowTarget>()->ClearTarget();
    // The picture may still be hidden if the guest was never first in line at the check-out.
    icon.Child(0).SetActive(true);
    icon.Get<HappyIconHandle>()->End();

    constexpr float kHopTime = 0.3f, kPunchTime = 0.5f;
    std::vector<Vec2> hop{{5, 10}, {10, 15}, {15, 25}, {25, 45}};
    // The points are offsets until here. An icon at (100, 200) hops through (105, 210), (110, 215)
    // and (115, 225) to (125, 245).
    for (Vec2& point : hop) point += icon.LocalPosition();
    const Sequence sequence = Sequence(&icon)
                                  .Append(MoveAlong(icon, Space::Local, hop, kHopTime).SetEase(Ease::InOutQuad))
                                  .Join(ScaleTo(icon, 0.6f, kHopTime))
                                  .Append(PunchScale(icon, Vec2(0.2f), kPunchTime, 10, 1));
    if (isMission) {
        FlyToMission(sequence, kHopTime + kPunchTime, icon);
        // The picture stands off from its object, to keep clear of the guest's face.
        sequence.Insert(kHopTime + kPunchTime + kFlightDelay, LocalMoveTo(icon.Child(0), Vec2(0), kFlightTime));
    }
    // Comes last because it appends: the icon's final stay and fade must follow the hop and the
    // flight.
    Linger(sequence, icon);
}

void GamePlayUI::ThankYou(Guest& guest) {
    SceneObject& thanks = SpawnAt(thankyou, thanksTransform, guest, kThanksOffset);
    // The guest says it as it walks off with its key, so the words go along while they show.
    const Ref<FollowTarget> follow = thanks.Get<FollowTarget>();
    if (follow) follow->SetTarget(guest.Object());
    SceneObject& words = thanks.Child(0);
    words.SetActive(true);
    // Played once, without looping, so its completion marks the moment to hide the words and let
    // go of the guest.
    words.Get<Skeleton>()->SetAnimation(0, "thank_you", false)->completed.Add(&words, [&words, follow] {
        words.SetActive(false);
        if (follow) follow->ClearTarget();
    });
}

// The position is local to circlesTransform, with no conversion from the hotel. Scaling takes 1 s
// and the fade runs from 0.3 to 1 s, so both end together.
void GamePlayUI::CircleFx(Vec2 position) {
    SceneObject& ring = circle.Instantiate(circlesTransform);
    ring.SetLocalPosition(position);
    ring.SetActive(true);
    Sequence(&ring)
        .Append(ScaleTo(ring, 0.6f, 1).SetEase(Ease::Linear))
        .Insert(0.3f, FadeTo(ring.Get<CanvasGroup>(), 0, 0.7f).SetEase(Ease::Linear))
        .OnComplete(&ring, &SceneObject::Destroy);
}

void GamePlayUI::RocketFx() {
    // Ends the wait of an earlier call. Otherwise a second rocket after 1.5 s would be switched
    // off by the first one's timer 0.5 s later.
    StopObjectRoutines();
    StartOnObject(PlayDisco());
}

Task GamePlayUI::PlayDisco() {
    Disco().SetActive(false);  // One that is still playing starts again.
    Disco().SetActive(true);
    co_await Seconds(kDiscoTime);
    Disco().SetActive(false);
}

// The result of the search is used untested, so emoTransform must have an object named "Disco".
SceneObject& GamePlayUI::Disco() const {
    return *emoTransform->Find("Disco");
}

}  // namespace velmora
