#pragma once

#include "engine/assets/Content.h"
#include "engine/assets/Read.h"

namespace velmora {

/// A list that JSON gives either in place or as the path of a file that holds it.
template <class T>
struct ListOrFile : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T>
void ReadValue(const ContentNode& node, ListOrFile<T>& value) {
    std::vector<T>& list = value;
    if (!node.IsString()) return ReadValue(node, list);
    Content::Require(node.String(), node);
    ReadValue(Content::Parse(node.String())->Root(), list);
}

}  // namespace velmora
