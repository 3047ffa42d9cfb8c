#pragma once

#include "engine/assets/Read.h"

/// Writes records in the form that Read.h reads. A type with a form of its own declares
/// `void WriteValue(JsonWriter&, const T&)`.
namespace velmora {

/// Builds a compact JSON text, and puts the commas in.
class JsonWriter {
public:
    /// A number, `true`, `false` or `null`.
    void Literal(std::string_view literal);
    void String(std::string_view value);
    void Key(std::string_view name);
    void Open(char bracket);
    void Close(char bracket);

    const std::string& Text() const { return text; }

private:
    std::string text;
    bool afterValue = false;
};

void WriteValue(JsonWriter& out, double value);
void WriteValue(JsonWriter& out, float value);
void WriteValue(JsonWriter& out, std::string_view value);

template <std::integral T>
void WriteValue(JsonWriter& out, T value) {
    out.Literal(fmt::to_string(value));
}

template <NamedEnum T>
void WriteValue(JsonWriter& out, T value) {
    out.String(EnumName(value));
}

template <class T>
void WriteValue(JsonWriter& out, const std::vector<T>& list) {
    out.Open('[');
    for (const T& item : list) WriteValue(out, item);
    out.Close(']');
}

template <class T, class Less>
void WriteValue(JsonWriter& out, const std::map<std::string, T, Less>& table) {
    out.Open('{');
    for (const auto& [key, value] : table) {
        out.Key(key);
        WriteValue(out, value);
    }
    out.Close('}');
}

template <class T>
void WriteValue(JsonWriter& out, const std::optional<T>& value) {
    value ? WriteValue(out, *value) : out.Literal("null");
}

template <Record T>
void WriteValue(JsonWriter& out, const T& record) {
    out.Open('{');
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
        out.Key(field.name);
        WriteValue(out, record.*field.pointer);
    });
    out.Close('}');
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    WriteValue(out, value);
    return out.Text();
}

}  // namespace velmora
