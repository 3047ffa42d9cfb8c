#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Runs `job` for each index below `count` and gives what each returned. One process holds one game at a time, so each
/// job has a process of its own, and a scratch folder.
std::vector<std::string> RunInWorkers(int count, int atOnce,
                                      const std::function<std::string(int, const std::filesystem::path&)>& job);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace velmora
