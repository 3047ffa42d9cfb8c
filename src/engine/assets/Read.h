#pragma once

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/core/Math.h"

/// Reads described records and enumerations from JSON. A field that the JSON leaves out keeps its value; one that
/// the record lacks is an error. A type with a form of its own declares `void ReadValue(const ContentNode&, T&)`.
/// A record with a public `void Check(const ContentNode& at)` is asked once it is read, and may call `at.Fail`.
namespace velmora {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

/// Empty for a value that has no name.
template <NamedEnum T>
std::string_view EnumName(T value) {
    return boost::describe::enum_to_string(value, "");
}

[[noreturn]] void FailUnknown(const ContentNode& at, std::string_view what, std::string_view found,
                              std::span<const std::string_view> expected);

void ReadValue(const ContentNode& node, bool& value);
void ReadValue(const ContentNode& node, float& value);
void ReadValue(const ContentNode& node, double& value);
void ReadValue(const ContentNode& node, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(const ContentNode& node, Vec2& value);
/// `[x, y]` or `[x, y, z]`.
void ReadValue(const ContentNode& node, Vec3& value);
/// `[left, bottom, right, top]`.
void ReadValue(const ContentNode& node, Rect& value);
/// `"#rrggbb"` or `"#rrggbbaa"`.
void ReadValue(const ContentNode& node, Color& value);

/// The same form, outside JSON.
std::optional<Color> ParseColor(std::string_view text);

template <std::integral T>
void ReadValue(const ContentNode& node, T& value) {
    const int64_t number = node.Integer();
    if (!std::in_range<T>(number)) node.Fail("the number is out of range");
    value = static_cast<T>(number);
}

template <template <class...> class List, class... Described>
constexpr std::array<std::string_view, sizeof...(Described)> NamesOf(List<Described...>) {
    return {Described::name...};
}

template <NamedEnum T>
void ReadValue(const ContentNode& node, T& value) {
    if (boost::describe::enum_from_string(node.String().c_str(), value)) return;
    FailUnknown(node, "value", node.String(), NamesOf(boost::describe::describe_enumerators<T>()));
}

template <class T>
void ReadValue(const ContentNode& node, std::vector<T>& list) {
    list.clear();
    for (const ContentNode& item : node.Items()) ReadValue(item, list.emplace_back());
}

template <class T, size_t N>
void ReadValue(const ContentNode& node, std::array<T, N>& list) {
    const std::vector<ContentNode> items = node.Items();
    if (items.size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) ReadValue(items[i], list[i]);
}

template <class T, class Less>
void ReadValue(const ContentNode& node, std::map<std::string, T, Less>& table) {
    for (const auto& [key, field] : node.Fields()) ReadValue(field, table[std::string(key)]);
}

template <class T>
void ReadValue(const ContentNode& node, std::optional<T>& value) {
    if (node.IsNull()) return value.reset();
    ReadValue(node, value ? *value : value.emplace());
}

/// Reads one field of a record; fails when the record has none of that name.
template <Record T>
void ReadField(std::string_view name, const ContentNode& node, T& record) {
    const auto read = [&]<template <class...> class List, class... Field>(List<Field...>) {
        return ((name == Field::name && (ReadValue(node, record.*Field::pointer), true)) || ...);
    };
    if (!read(FieldsOf<T>())) FailUnknown(node, "field", name, NamesOf(FieldsOf<T>()));
}

template <Record T>
void ReadValue(const ContentNode& node, T& record) {
    for (const auto& [name, field] : node.Fields()) ReadField(name, field, record);
    if constexpr (requires { record.Check(node); }) record.Check(node);
}

template <class T>
T Read(const ContentNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

/// Reads a whole JSON text. `name` is what a `ContentError` calls it.
template <class T>
T ParseJson(std::string name, std::string_view text) {
    const ContentDocument document(std::move(name), text);
    return Read<T>(document.Root());
}

}  // namespace velmora
