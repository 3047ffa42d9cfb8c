#pragma once

#include <filesystem>
#include <vector>

namespace velmora {

struct BakeSettings {
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path cache;
    std::filesystem::path soundFont;
    std::vector<std::filesystem::path> fonts;
};

/// Brings the output folder up to date with the sources. Returns how many files were written or removed.
int Bake(const BakeSettings& settings);

}  // namespace velmora
