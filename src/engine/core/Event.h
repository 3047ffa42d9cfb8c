#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace velmora {

/// A list of handlers, called in the order in which they were added. A raise calls those that were on the list
/// when it began, and skips any whose owner is gone by its turn.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// A null `owner` subscribes for as long as the event lives.
    void Add(const Tracked* owner, Handler handler) { Edit().push_back({Lifeline(owner), {}, std::move(handler)}); }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Edit().push_back(
            {Lifeline(owner), KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    /// Takes out the last handler of that owner and method.
    template <class Base>
    void Remove(const Tracked* owner, void (Base::*method)(Args...)) {
        List& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&, life = Lifeline(owner)](const Entry& entry) {
            return entry.owner == life && entry.method == KeyOf(method);
        });
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [life = Lifeline(owner)](const Entry& entry) { return entry.owner == life; });
    }

    void Clear() { entries.reset(); }

    bool HasHandlers() const {
        return entries && std::ranges::any_of(*entries, [](const Entry& entry) { return !entry.owner.IsCut(); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.owner.IsCut()) entry.handler(args...);
        }
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Entry {
        Lifeline owner;
        MethodKey method;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// The list to change: a copy, if a raise is walking the present one.
    List& Edit() {
        if (!entries) entries = std::make_shared<List>();
        if (entries.use_count() > 1) entries = std::make_shared<List>(*entries);
        std::erase_if(*entries, [](const Entry& entry) { return entry.owner.IsCut(); });
        return *entries;
    }

    std::shared_ptr<List> entries;
};

}  // namespace velmora
