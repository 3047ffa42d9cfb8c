#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ComponentTypes.h"

namespace velmora {

/// Makes objects from their descriptions in scenes and templates; docs/scenes.md gives the form. The whole tree is
/// made first and the components' fields are read afterwards, so that any object may refer to any other.
class ObjectBuilder {
public:
    /// No hook has run on what this returns.
    static std::unique_ptr<SceneObject> BuildScene(const std::string& name, const ContentNode& scene);

    static SceneObject& Instantiate(const ContentNode& description, SceneObject& parent);

private:
    struct Described {
        Component* component;
        const ComponentTypes::Type* type;
        std::vector<ContentNode> descriptions;
    };

    void Apply(SceneObject& object, const ContentNode& description);
    void ApplyTemplate(SceneObject& object, const ContentNode& reference);
    void ApplyField(SceneObject& object, std::string_view key, const ContentNode& value);
    void AddChildren(SceneObject& object, const ContentNode& list);
    void Describe(SceneObject& object, std::string_view typeName, const ContentNode& description);
    void ReadComponents();

    std::vector<Described> components;
    int templateDepth = 0;
};

}  // namespace velmora
