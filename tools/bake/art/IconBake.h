#pragma once

#include <filesystem>

namespace velmora {

class BakeCache;
class BakeOutput;

/// Makes the desktop's icons from each SVG file of `iconFolder`: `icons/<name>-<size>.png` at each size that the
/// desktop looks for, and `icons/<name>.svg`, the drawing as a file that refers to nothing outside itself.
void BakeIcons(const std::filesystem::path& iconFolder, BakeCache& cache, BakeOutput& output);

}  // namespace velmora
