#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

namespace velmora {

/// One run of the game, with or without a window. It owns all state, that behind static accessors included, so a
/// test can quit and start again in one process. One exists at a time, on the main thread.
class Application {
public:
    struct Options {
        std::filesystem::path contentFolder;
        uint64_t seed = 0;
    };

    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() { return *current; }

    /// Plays one frame that lasts `seconds`. Draws nothing.
    void Frame(float seconds);

    /// Tells the components that focus is lost and the application paused, or the reverse.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return background; }

    /// Tells the components that the application is about to end.
    void Quit();

    /// What the window's loop aims for.
    int targetFrameRate = 60;

    /// This run's one `T`, made on first use.
    template <class T>
    T& State() {
        if (T* existing = Find<T>()) return *existing;
        return Provide(std::make_shared<T>());
    }

    /// Hands the run its `T`, typically an implementation of that interface.
    template <class T>
    T& Provide(std::shared_ptr<T> object) {
        T& provided = *object;
        Keep(SlotOf<T>(), std::move(object));
        return provided;
    }

    /// The `T` that was provided; throws when there is none.
    template <class T>
    T& Service() {
        if (T* provided = Find<T>()) return *provided;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T* Find() {
        const size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    static size_t NewSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Keep(size_t slot, std::shared_ptr<void> object);

    static inline Application* current = nullptr;

    std::vector<void*> slots;
    /// Slot and owner, oldest first.
    std::vector<std::pair<size_t, std::shared_ptr<void>>> owned;
    bool background = false;
};

template <class T>
T& AppState() {
    return Application::Current().State<T>();
}

template <class T>
T& AppService() {
    return Application::Current().Service<T>();
}

}  // namespace velmora
