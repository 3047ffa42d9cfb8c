/*
 * Loads the bytes of the content file that a JSON text names, without parsing them.
 */
#include "data/tables/StringData.h"

#include <fstream>

#include "engine/assets/Content.h"

namespace velmora {

void ReadValue(const ContentNode& node, StringData& text) {
    // An `ifstream` that can't open its file doesn't throw; without this check a missing file
    // would read as empty text.
    Content::Require(node.String(), node);
    std::ifstream file(Content::Locate(node.String() + ".json"), std::ios::binary);
    text.data.assign(std::istreambuf_iterator<char>(file), {});
}

}  // namespace velmora
