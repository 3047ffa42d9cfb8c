#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/UICanvasKey.h"

namespace velmora {

/// The template of each screen. In JSON it is an object from the keys' names to templates.
struct DataUICanvas {
    /// Empty for a key that has none.
    ObjectTemplate TemplateOf(UICanvasKey key) const;

    /// In the order of the keys.
    std::vector<ObjectTemplate> listPrefabUICanvas;
};

void ReadValue(const ContentNode& node, DataUICanvas& data);

}  // namespace velmora
