/*
 * Appends JSON text piece by piece, with the one flag afterValue deciding where commas go.
 * Literal, which String and Open also pass through, puts a comma first when a value came before;
 * Key and Open clear the flag, and Close sets it again.
 */
#include "engine/assets/Write.h"

#include <cmath>

namespace velmora {

void JsonWriter::Literal(std::string_view literal) {
    if (std::exchange(afterValue, true)) text += ',';
    text += literal;
}

void JsonWriter::String(std::string_view value) {
    Literal("\"");
    for (const char letter : value) {
        if (static_cast<unsigned char>(letter) < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(letter));
            continue;
        }
        if (letter == '"' || letter == '\\') text += '\\';
        text += letter;
    }
    text += '"';
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
    afterValue = false;
}

void JsonWriter::Open(char bracket) {
    Literal({&bracket, 1});
    afterValue = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    afterValue = true;
}

void WriteValue(JsonWriter& out, double value) {
    // JSON has no form for infinity or NaN.
    out.Literal(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void WriteValue(JsonWriter& out, float value) {
    // Formatted as a float, 0.1f is written as 0.1; widened to double it would become
    // 0.10000000149011612.
    out.Literal(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void WriteValue(JsonWriter& out, std::string_view value) {
    out.String(value);
}

}  // namespace velmora
