#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Rows of RGBA texels, top first.
struct Bitmap {
    using Texel = std::array<uint8_t, 4>;

    Bitmap(int width, int height, Texel fill = {});

    Texel& At(int x, int y) { return texels[size_t(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[size_t(y) * width + x]; }

    /// Copies `source` to (left, top) and repeats its edge texels `border` times outwards.
    void Paste(const Bitmap& source, int left, int top, int border);

    /// A quick, private form for the cache; `Decompress` gives nothing for damaged bytes.
    std::string Compress() const;
    static std::optional<Bitmap> Decompress(std::string_view bytes, int width, int height);

    /// Uses the bitmap up, so that a large page is not held twice.
    std::string ToPng() &&;

    int width;
    int height;
    std::vector<Texel> texels;
};

}  // namespace velmora
