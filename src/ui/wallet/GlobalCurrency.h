#pragma once

#include "engine/camera/View.h"
#include "engine/scene/ObjectTemplate.h"
#include "shell/singletons/SingletonMonoBehavior.h"
#include "shell/utilities/ObjectPooling.h"

namespace velmora {

class CurrencyElement;

/// Flies coins or diamonds, above all screens, from where a reward was earned to the wallet's display.
class GlobalCurrency : public SingletonMonoBehavior<GlobalCurrency> {
public:
    enum class CurrencyType { COIN, DIAMOND };

    /// Both points are world positions of interface objects.
    void ShowCurrency(CurrencyType type, Vec2 startPos, Vec2 endPos, const View& cam = View::Interface());
    /// One that has landed, or else a new one.
    CurrencyElement& GetCurrency(CurrencyType type);

private:
    ObjectPooling<Ref<CurrencyElement>> poolCurrency;
    ObjectTemplate coinCurrencyPrefab;
    Ref<SceneObject> parentRect;

    BOOST_DESCRIBE_CLASS(GlobalCurrency, (SingletonMonoBehavior<GlobalCurrency>), (), (),
                         (coinCurrencyPrefab, parentRect))
};

}  // namespace velmora
