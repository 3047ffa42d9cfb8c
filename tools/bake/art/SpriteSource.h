#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One sprite, ready to render. Sizes are in art pixels.
struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    std::string svg;  ///< A document that refers to nothing outside itself.
    int width = 0;
    int height = 0;
    std::array<double, 2> pivot = {0.5, 0.5};    ///< A fraction, from the bottom-left.
    std::optional<std::array<double, 4>> slice;  ///< Left, bottom, right, top.
};

/// The sprites of an SVG file, or of all those below a folder, named by their path within it.
std::vector<SpriteSource> LoadSprites(const std::filesystem::path& fileOrFolder);

}  // namespace velmora
