/*
 * Moves one of two particle effects to a world position, a fixed step each frame, lets it fade and
 * then calls back. SetTypeCurrency has to come before MoveToTarget, as it chooses the `system`
 * that Fly moves.
 */
#include "ui/wallet/CurrencyElement.h"

#include "shell/utilities/Yielders.h"

namespace velmora {
namespace {

constexpr float kStepPerFrame = 0.25f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kLingerTime = 0.3f;

}  // namespace

void CurrencyElement::SetTypeCurrency(GlobalCurrency::CurrencyType type) {
    const bool isDiamond = type == GlobalCurrency::CurrencyType::DIAMOND;
    system = isDiamond ? systemDiamond : systemCoin;
    systemCoin->Object().SetActive(!isDiamond);
    systemDiamond->Object().SetActive(isDiamond);
}

void CurrencyElement::MoveToTarget(Action onDone, Vec2 target) {
    StartOnObject(Fly(std::move(onDone), target));
}

// The arguments are taken by value, because the coroutine goes on after its caller has returned.
Task CurrencyElement::Fly(Action onDone, Vec2 target) {
    SceneObject& effect = system->Object();
    // An earlier flight left the effect at its target, so it is first brought back to the element.
    effect.SetLocalPosition(Vec2(0));
    co_await NextFrame();

    for (ParticleSystem* part : effect.GetAllBelow<ParticleSystem>()) part->Play();
    while (true) {
        // The step is per frame, not per second, so the frame rate sets the speed: a distance of 2
        // takes 8 steps of 0.25.
        effect.SetWorldPosition(MoveTowards(effect.WorldPosition(), target, kStepPerFrame));
        if (glm::distance(effect.WorldPosition(), target) < kArrivalDistance) break;
        co_await NextFrame();
    }

    // The trail dies away while the effect lingers, so that hiding it cuts nothing off.
    for (ParticleSystem* part : effect.GetAllBelow<ParticleSystem>()) part->Stop();
    co_await Yielders::Get(kLingerTime);
    if (onDone) onDone();
}

}  // namespace velmora
