/*
 * Converts between UTF-8 bytes and code points one character at a time, with `LengthOf` giving the
 * byte count that a code point needs in both directions.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace velmora {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int LengthOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For the bytes C3 A9 this keeps 3, and the loop makes 3 << 6 | 0x29 = 0xe9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // An overlong form, with more bytes than the value needs, is refused.
    return LengthOf(character) == length && character <= 0x10ffff ? character : kReplacement;
}

void AppendUtf8(std::string& text, char32_t character) {
    const int length = LengthOf(character);
    // The cast below keeps the low byte: 0xff00 >> 2 ends in 0xc0, the lead of two bytes.
    const unsigned lead = length == 1 ? 0 : 0xff00 >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

}  // namespace velmora
