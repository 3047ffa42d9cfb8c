#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// A tree of objects that can be made any number of times. In JSON it is its name: "kit/button" is the file
/// templates/kit/button.json.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    explicit ObjectTemplate(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::string ContentPath() const { return "templates/" + name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const ObjectTemplate&) const = default;

    /// A new copy whose created and enabled hooks have run; without a parent, at the top of the main scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// The same, giving the copy's own `T`.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        if (T* component = Instantiate(parent).Get<T>()) return *component;
        FailLacking(typeid(T));
    }

    /// Parses every template under these folders of templates/ that is not parsed yet, a fixed number of bytes a
    /// frame, so that a screen opened later does not stall its frame reading its file.
    static Task ReadAhead(std::vector<std::string> folders);

private:
    [[noreturn]] void FailLacking(const std::type_info& component) const;

    std::string name;
};

void ReadValue(const ContentNode& node, ObjectTemplate& value);

}  // namespace velmora
