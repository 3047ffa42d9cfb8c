/*
 * Keeps the screens' templates in a list indexed by the numeric value of their key, filled from
 * named JSON fields.
 */
#include "ui/layers/DataUICanvas.h"

#include <algorithm>

#include "engine/assets/Read.h"

namespace velmora {

ObjectTemplate DataUICanvas::TemplateOf(UICanvasKey key) const {
    const auto index = static_cast<size_t>(key);
    return index < listPrefabUICanvas.size() ? listPrefabUICanvas[index] : ObjectTemplate();
}

void ReadValue(const ContentNode& node, DataUICanvas& data) {
    std::vector<ObjectTemplate>& list = data.listPrefabUICanvas;
    for (const auto& [name, entry] : node.Fields()) {
        UICanvasKey key = UICanvasKey::NONE;
        boost::describe::enum_from_string(std::string(name).c_str(), key);
        // An unknown name leaves `key` at NONE, so it fails just as NONE itself does.
        if (key == UICanvasKey::NONE) entry.Fail("expected the key of a screen");
        const auto index = static_cast<size_t>(key);
        // Grows but never shrinks: key 7 on a list of 3 makes it 8 long, with 3 to 6 empty.
        list.resize(std::max(list.size(), index + 1));
        ReadValue(entry, list[index]);
    }
}

}  // namespace velmora
