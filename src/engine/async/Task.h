#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace velmora {

class Routine;

/// What every coroutine frame knows: the routine it runs in and the frame that awaits it.
class TaskFrame {
public:
    TaskFrame() = default;

    /// A member coroutine of a `Tracked` is never resumed once that object is gone, whoever awaits it.
    template <class First, class... Rest>
        requires std::is_convertible_v<First*, const Tracked*>
    explicit TaskFrame(First& first, Rest&...) : self(&first) {}

    struct Return {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().Leave();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    /// Each returns the coroutine to run next, which is none when the routine has been ended.
    std::coroutine_handle<> Enter(TaskFrame& awaiting);
    std::coroutine_handle<> Leave();

    std::coroutine_handle<> handle;
    Routine* routine = nullptr;
    TaskFrame* caller = nullptr;
    Lifeline self;
    std::exception_ptr failure;
};

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// The one coroutine type. It does nothing until it is awaited or started (see `Routines` and `Component`).
/// Take arguments by value: a reference would outlive what it refers to.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : TaskFrame, TaskResult<T> {
        using TaskFrame::TaskFrame;
        TaskOf get_return_object() {
            handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return TaskOf(*this);
        }
    };

    /// From a coroutine lambda, uncalled. Its captures then live as long as the task.
    template <class Lambda>
        requires std::same_as<std::invoke_result_t<Lambda&>, TaskOf>
    TaskOf(Lambda lambda) : TaskOf(Keep(std::move(lambda))) {}

    TaskOf(TaskOf&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    TaskOf& operator=(TaskOf other) noexcept {
        std::swap(promise, other.promise);
        return *this;
    }
    ~TaskOf() {
        if (promise) promise->handle.destroy();
    }

    TaskFrame& Frame() const { return *promise; }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        return promise->Enter(awaiting.promise());
    }
    T await_resume() {
        if (promise->failure) std::rethrow_exception(promise->failure);
        return promise->Take();
    }

private:
    explicit TaskOf(promise_type& promise) : promise(&promise) {}

    template <class Lambda>
    static TaskOf Keep(Lambda lambda) {
        co_return co_await lambda();
    }

    promise_type* promise;
};

using Task = TaskOf<void>;

}  // namespace velmora
