#include "engine/scene/ObjectTemplate.h"

#include "engine/assets/Content.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"

namespace velmora {

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    return ObjectBuilder::Instantiate(Content::Cached(ContentPath()), parent ? *parent : Scenes::Main());
}

void ObjectTemplate::FailLacking(const std::type_info& component) const {
    Content::Cached(ContentPath()).Fail("expected a component " + ShortTypeName(component));
}

void ReadValue(const ContentNode& node, ObjectTemplate& value) {
    value = node.IsNull() ? ObjectTemplate() : ObjectTemplate(node.String());
    if (!node.IsNull()) Content::Require(value.ContentPath(), node);
}

}  // namespace velmora
