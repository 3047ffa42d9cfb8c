#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

std::optional<std::string> TryReadBytes(const std::filesystem::path& file);
std::string ReadBytes(const std::filesystem::path& file);

/// Writes under another name and then renames, so that no reader sees half a file. Makes the folders on its way.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

/// The files below a folder in name order, without hidden and backup files. None if the folder is missing.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace velmora
