#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/text/GlyphMask.h"

namespace velmora {

/// An open font file. Its measures are shares of the font size, and so the same in a window of any size.
class FontFace {
public:
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    /// What is added to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }

    GlyphMask Rasterise(char32_t character, int pixelSize);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
};

}  // namespace velmora
