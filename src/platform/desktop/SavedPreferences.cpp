/*
 * Stores each preference as a text record whose key has a fixed prefix and whose value starts with
 * its type. SetInt("coins", 5) saves "int:5" under "preference/coins". Setters go through Set and
 * typed getters through Get, so the two must agree on this form, which is also that of records
 * already saved.
 */
#include "platform/desktop/SavedPreferences.h"

#include <fmt/format.h>

#include "platform/ParseNumber.h"

namespace velmora {
namespace {

constexpr std::string_view kInt = "int:";
constexpr std::string_view kFloat = "float:";
constexpr std::string_view kString = "string:";
constexpr std::string_view kRecordPrefix = "preference/";

std::string RecordKey(std::string_view key) {
    return std::string(kRecordPrefix).append(key);
}

}  // namespace

int SavedPreferences::GetInt(std::string_view key, int fallback) const {
    // A missing key, another type and a text that is no number all end in the fallback.
    return ParseNumber<int>(Get(key, kInt).value_or("")).value_or(fallback);
}

float SavedPreferences::GetFloat(std::string_view key, float fallback) const {
    return ParseNumber<float>(Get(key, kFloat).value_or("")).value_or(fallback);
}

std::string SavedPreferences::GetString(std::string_view key, std::string_view fallback) const {
    // A saved empty string is returned as such; the fallback is for a missing key or another type.
    return Get(key, kString).value_or(std::string(fallback));
}

bool SavedPreferences::HasKey(std::string_view key) const {
    // Ignores the type, so this can be true where a typed getter still gives its fallback.
    return store->Load(RecordKey(key)).has_value();
}

std::vector<std::string> SavedPreferences::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys = store->KeysStartingWith(RecordKey(prefix));
    // Callers get the names they saved under: "preference/coins" becomes "coins".
    for (std::string& key : keys) key.erase(0, kRecordPrefix.size());
    return keys;
}

bool SavedPreferences::SetInt(std::string_view key, int value) {
    return Set(key, kInt, fmt::to_string(value));
}

bool SavedPreferences::SetFloat(std::string_view key, float value) {
    return Set(key, kFloat, fmt::to_string(value));
}

bool SavedPreferences::SetString(std::string_view key, std::string_view value) {
    return Set(key, kString, value);
}

bool SavedPreferences::DeleteKey(std::string_view key) {
    return store->Delete(RecordKey(key));
}

std::optional<std::string> SavedPreferences::Get(std::string_view key, std::string_view type) const {
    const auto record = store->Load(RecordKey(key));
    // The type must match exactly: "int:5" read as a float yields nothing and is not converted.
    if (!record || !record->starts_with(type)) return {};
    return record->substr(type.size());
}

bool SavedPreferences::Set(std::string_view key, std::string_view type, std::string_view text) {
    // One record serves all types, so setting a key as another type replaces the former value.
    return store->Save(RecordKey(key), std::string(type).append(text));
}

}  // namespace velmora
