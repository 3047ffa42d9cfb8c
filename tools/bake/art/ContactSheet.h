#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/SpriteSource.h"

namespace velmora {

/// Writes a PNG of the sprites side by side, each on a patch of its own size, with its name, pivot and slice borders.
void WriteContactSheet(const std::vector<SpriteSource>& sprites, double scale, const std::filesystem::path& png);

}  // namespace velmora
