#pragma once

#include "engine/assets/Asset.h"

namespace velmora {

/// Base of a settings record `T` of which one asset is expected.
template <class T>
class SingletonScriptableObject {
public:
    /// The first loaded asset of the type, which is then kept for the run. Null until one is loaded.
    static const T* Instance() {
        Asset<T>& instance = AppState<Slot>().instance;
        if (!instance) instance = Asset<T>::FirstLoaded();
        return instance.Get();
    }

private:
    struct Slot {
        Asset<T> instance;
    };
};

}  // namespace velmora
