#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace velmora {

/// A stack of objects kept for reuse. `T` is something that can be empty, such as a `Ref`.
template <class T>
class ObjectPooling {
public:
    /// The one stored last. Empty when there is none: the caller then makes its own.
    T New() {
        T object{};
        if (m_objectStack.empty()) {
            if (m_onetimeInitAction) m_onetimeInitAction(object);
            return object;
        }
        object = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        if (m_resetAction) m_resetAction(object);
        return object;
    }

    void Store(T obj) { m_objectStack.push_back(std::move(obj)); }

private:
    std::vector<T> m_objectStack;
    std::function<void(const T&)> m_resetAction;
    std::function<void(const T&)> m_onetimeInitAction;
};

}  // namespace velmora
