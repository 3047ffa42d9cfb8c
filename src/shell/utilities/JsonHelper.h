#pragma once

#include "engine/assets/Read.h"

namespace velmora {

/// Reads JSON that may come from outside the game. Unlike content, such a text may hold members that the record does
/// not know, and a mistake in it never ends the program.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> items;

        BOOST_DESCRIBE_CLASS(Wrapper, (), (items), (), ())
    };

    /// Turns a bare array into the text of a `Wrapper`.
    static std::string FixJson(std::string_view value) { return "{\"items\":" + std::string(value) + "}"; }

    /// The items of a `Wrapper`; none when the text is malformed, as for `Parse`.
    template <class T>
    static std::vector<T> FromJson(std::string_view json, std::string* problem = nullptr) {
        return Parse<Wrapper<T>>(json, problem).value_or(Wrapper<T>{}).items;
    }

    /// Any record or list. A member that is left out or null keeps its default. A malformed text gives nothing, and
    /// what is wrong with it goes into `problem`, or without one into the log as a warning.
    template <class T>
    static std::optional<T> Parse(std::string_view json, std::string* problem = nullptr) {
        try {
            const ContentDocument document("JSON text", json);
            T value{};
            ReadKnown(document.Root(), value);
            return value;
        } catch (const ContentError& error) {
            if (problem) {
                *problem = error.what();
            } else {
                Log::Warning("{}", error.what());
            }
            return std::nullopt;
        }
    }

private:
    template <class T>
    static void ReadKnown(const ContentNode& node, T& value) {
        ReadValue(node, value);
    }

    /// Other programs write an enumeration as its number.
    template <NamedEnum T>
    static void ReadKnown(const ContentNode& node, T& value) {
        if (!node.IsNumber()) return ReadValue(node, value);
        value = static_cast<T>(Read<std::underlying_type_t<T>>(node));
        if (EnumName(value).empty()) node.Fail("the number names no value");
    }

    template <class T>
    static void ReadKnown(const ContentNode& node, std::vector<T>& list) {
        list.clear();
        for (const ContentNode& item : node.Items()) ReadKnown(item, list.emplace_back());
    }

    template <Record T>
    static void ReadKnown(const ContentNode& node, T& record) {
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            const std::optional<ContentNode> member = node.Find(field.name);
            if (member && !member->IsNull()) ReadKnown(*member, record.*field.pointer);
        });
        if constexpr (requires { record.Check(node); }) record.Check(node);
    }
};

}  // namespace velmora
