/*
 * Reads a whole file into a string, checking its size before memory is set aside for it. An empty
 * file gives an empty string, unlike a missing one, which gives no value.
 */
#include "platform/desktop/SmallFile.h"

#include <fstream>

namespace velmora {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
    constexpr uintmax_t kMaxBytes = 1 << 20;
    if (!exists(path)) return {};
    const uintmax_t size = file_size(path);
    if (size > kMaxBytes) throw std::runtime_error(path.string() + " is too large");

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error(path.string() + " cannot be read");
    }
    return text;
}

}  // namespace velmora
