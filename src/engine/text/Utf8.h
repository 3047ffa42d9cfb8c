#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Takes the first character off a text that is not empty. A byte that starts no valid character gives U+FFFD.
char32_t TakeUtf8(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace velmora
