#pragma once

#include <functional>

namespace velmora {

class SceneObject;

/// Clears out an object's children, last to first: all of them, or those that pass the condition. The root may be null.
class Extended {
public:
    using Condition = std::function<bool(SceneObject&)>;

    static void DeactiveAllChild(SceneObject* root, const Condition& condition = {});
    static void RemoveAllChild(SceneObject* root, const Condition& condition = {});
};

}  // namespace velmora
