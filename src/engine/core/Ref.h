#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace velmora {

class Tracked;

/// Tells whether a `Tracked` still lives, without keeping it alive. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked* target);
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    bool IsAlive() const { return state && state->alive; }
    /// It had a target, and that is gone. An empty lifeline is neither alive nor cut.
    bool IsCut() const { return state && !state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

/// Base of everything that a `Ref` can point to or that can own a routine, tween or subscription.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsGone() const { return life.IsCut(); }

protected:
    /// Reads as gone from now on, though the memory is freed later.
    void Expire() { life.state->alive = false; }

private:
    friend class Lifeline;
    Lifeline life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that may be kept across frames: it reads as null once its target is destroyed.
/// Going through a null one throws, which the frame loop logs as an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    Lifeline life;
};

/// A field that content may leave unbound. A plain `Ref` field that finds no object stops the load.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
};

}  // namespace velmora
