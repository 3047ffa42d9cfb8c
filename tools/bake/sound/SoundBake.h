#pragma once

#include <filesystem>

namespace velmora {

class BakeCache;
class BakeOutput;

/// Makes an Ogg file of each score and recipe below `audioFolder`.
void BakeSounds(const std::filesystem::path& audioFolder, const std::filesystem::path& soundFont, BakeCache& cache,
                BakeOutput& output);

}  // namespace velmora
