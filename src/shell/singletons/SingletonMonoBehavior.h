#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Base of a manager component `T` of which there is one. The first to be created holds the place for as long as it
/// lives; a later one destroys its whole object.
template <class T>
class SingletonMonoBehavior : public Component {
public:
    /// Reads as null while there is none.
    static Ref<T> Instance() { return AppState<Slot>().instance; }

protected:
    /// An override calls this first; `IsGone` then tells whether this copy was turned away.
    void OnCreate() override {
        Ref<T>& instance = AppState<Slot>().instance;
        if (instance) {
            Object().Destroy();
        } else {
            instance = static_cast<T*>(this);
        }
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    BOOST_DESCRIBE_CLASS(SingletonMonoBehavior, (Component), (), (), ())
};

}  // namespace velmora
