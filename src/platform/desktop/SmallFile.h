#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

/// The text of a file that the player may have put there; empty when there is none. Throws `std::runtime_error` when
/// it cannot be read, is no ordinary file or is larger than a mebibyte.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path);

}  // namespace velmora
