#pragma once

#include <filesystem>

namespace velmora {

class BakeCache;
class BakeOutput;

/// Makes an index and pages at every density from each folder of `artFolder`, except `shared`.
void BakeArt(const std::filesystem::path& artFolder, BakeCache& cache, BakeOutput& output);

}  // namespace velmora
