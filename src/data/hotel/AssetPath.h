#pragma once

#include "engine/assets/Asset.h"

namespace velmora {

/// Names an asset whose record belongs to a higher floor. The file must exist when this is read; whoever knows `T`
/// loads it.
template <class T>
struct AssetPath {
    std::string path;

    Asset<T> Load() const { return path.empty() ? Asset<T>() : Asset<T>::Load(path); }
};

template <class T>
void ReadValue(const ContentNode& node, AssetPath<T>& asset) {
    Content::Require(node.String(), node);
    asset.path = node.String();
}

}  // namespace velmora
