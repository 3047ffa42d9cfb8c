/*
 * Holds the pixel work of the bake: pasting tiles with repeated edges, packing texels for the
 * cache and encoding PNG. Both packed forms use the same zlib stream, but the cache form has no
 * header, so its reader must already know the width and height.
 */
#include "bake/art/Bitmap.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmora {

namespace {

std::string Deflate(const void* data, size_t size) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    // With a buffer of the bound's size, compression can't run out of room.
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
    const auto buffer = std::make_unique_for_overwrite<char[]>(bound);
    return {buffer.get(), libdeflate_zlib_compress(compressor.get(), data, size, buffer.get(), bound)};
}

// Four bytes, highest first, as PNG wants: 258 gives 0, 0, 1, 2.
std::string BigEndian(size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string PngChunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type too.
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Texel fill) : width(width), height(height) {
    texels.reserve(size_t(width + 1) * height);  // With room for the byte that ToPng puts before each row.
    texels.resize(size_t(width) * height, fill);
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int border) {
    for (int y = -border; y < source.height + border; ++y) {
        // Rows outside the source repeat its nearest one: at height 10 and border 2, rows -2 and
        // -1 take row 0, and 10 and 11 take row 9. The source must not be empty, and the border
        // must fit inside this bitmap.
        const Texel* row = &source.At(0, std::clamp(y, 0, source.height - 1));
        Texel* target = std::fill_n(&At(left - border, top + y), border, row[0]);
        std::fill_n(std::copy_n(row, source.width, target), border, row[source.width - 1]);
    }
}

std::string Bitmap::Compress() const {
    return Deflate(texels.data(), texels.size() * sizeof(Texel));
}

std::optional<Bitmap> Bitmap::Decompress(std::string_view bytes, int width, int height) {
    Bitmap bitmap(width, height);
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    // The null pointer demands exactly this many bytes, so a stream that comes out shorter fails
    // as well.
    const auto result = libdeflate_zlib_decompress(decompressor, bytes.data(), bytes.size(), bitmap.texels.data(),
                                                   bitmap.texels.size() * sizeof(Texel), nullptr);
    libdeflate_free_decompressor(decompressor);
    if (result != LIBDEFLATE_SUCCESS) return std::nullopt;
    return bitmap;
}

std::string Bitmap::ToPng() && {
    // Rows are left unfiltered: upright gradients are runs of one colour, and the game decodes them fastest so.
    const size_t stride = width * sizeof(Texel);
    // Adds at least `height` bytes, rounded up to texels. A height of 2048 adds 513, within the
    // 2048 that the constructor reserved, so nothing is reallocated.
    texels.resize(texels.size() + height / sizeof(Texel) + 1);
    auto* bytes = reinterpret_cast<uint8_t*>(texels.data());
    // Goes from the bottom up because row y moves `y + 1` bytes forwards, onto the start of the
    // row below, which must have moved already.
    for (size_t y = height; y-- > 0;) {
        std::memmove(bytes + y * (stride + 1) + 1, bytes + y * stride, stride);
        bytes[y * (stride + 1)] = 0;
    }
    const std::string eightBitRgba = {8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgba) +
           PngChunk("IDAT", Deflate(bytes, height * (stride + 1))) + PngChunk("IEND", "");
}

}  // namespace velmora
