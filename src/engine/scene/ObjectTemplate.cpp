#include "engine/scene/ObjectTemplate.h"

#include <chrono>
#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/async/Wait.h"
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

Task ObjectTemplate::ReadAhead(std::vector<std::string> folders) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kShareOfAFrame = std::chrono::milliseconds(4);
    auto frameStart = Clock::now();
    for (const std::string& folder : folders) {
        const std::filesystem::path root = Content::Locate("templates");
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().lexically_relative(root).replace_extension().generic_string();
            Content::Cached(ObjectTemplate(name).ContentPath());
            if (Clock::now() - frameStart < kShareOfAFrame) continue;
            co_await NextFrame();
            frameStart = Clock::now();
        }
    }
}

void ReadValue(const ContentNode& node, ObjectTemplate& value) {
    value = node.IsNull() ? ObjectTemplate() : ObjectTemplate(node.String());
    if (!node.IsNull()) Content::Require(value.ContentPath(), node);
}

}  // namespace velmora
