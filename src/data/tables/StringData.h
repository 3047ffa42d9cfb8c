#pragma once

#include <string>

namespace velmora {

class ContentNode;

/// The text of a content file, for its holder to parse. In JSON it is the file's path.
struct StringData {
    std::string data;
};

void ReadValue(const ContentNode& node, StringData& text);

}  // namespace velmora
