#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora {

/// A mistake in a source, or a file that cannot be read or written. Reads like a compiler's message.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message) {}
    BakeError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace velmora
