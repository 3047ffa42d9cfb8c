#include "engine/scene/ObjectTemplate.h"

#include <algorithm>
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
    // Counted in the bytes parsed rather than in time, so that the reading takes as many frames on a slow machine as
    // on a quick one, and a run repeats frame for frame. About a millisecond's work on a desktop.
    constexpr uintmax_t kBytesAFrame = 48 * 1024;
    uintmax_t bytes = 0;
    const std::filesystem::path root = Content::Locate("templates");
    for (const std::string& folder : folders) {
        // In the order of their names: the order of a folder's listing is the file system's own.
        std::vector<std::pair<std::string, uintmax_t>> files;
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != ".json") continue;
            const std::filesystem::path name = entry.path().lexically_relative(root).replace_extension();
            files.emplace_back(name.generic_string(), entry.file_size());
        }
        std::ranges::sort(files);
        for (const auto& [name, size] : files) {
            const std::string path = ObjectTemplate(name).ContentPath();
            if (Content::IsCached(path)) continue;
            Content::Cached(path);
            bytes += size;
            if (bytes < kBytesAFrame) continue;
            co_await NextFrame();
            bytes = 0;
        }
    }
}

void ReadValue(const ContentNode& node, ObjectTemplate& value) {
    value = node.IsNull() ? ObjectTemplate() : ObjectTemplate(node.String());
    if (!node.IsNull()) Content::Require(value.ContentPath(), node);
}

}  // namespace velmora
