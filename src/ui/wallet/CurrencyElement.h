#pragma once

#include "engine/render/ParticleSystem.h"
#include "ui/wallet/GlobalCurrency.h"

namespace velmora {

/// One flight of coins or diamonds. The element stays at the start while the chosen effect, with all the particle
/// systems below it, travels.
class CurrencyElement : public Component {
public:
    void SetTypeCurrency(GlobalCurrency::CurrencyType type);
    /// `target` is a world position; `onDone` may be empty.
    void MoveToTarget(Action onDone, Vec2 target);
    void SetActive(bool value) { Object().SetActive(value); }

private:
    Task Fly(Action onDone, Vec2 target);

    Ref<ParticleSystem> systemCoin;
    Ref<ParticleSystem> systemDiamond;
    Ref<ParticleSystem> system;

    BOOST_DESCRIBE_CLASS(CurrencyElement, (Component), (), (), (systemCoin, systemDiamond))
};

}  // namespace velmora
