/*
 * Forwards each static call to the one `PreferenceStore` service and hands its result back
 * unchanged. The class keeps no state, so callers such as `LanguageManager` and `PlayerPrefsX`
 * share the same values.
 */
#pragma once

#include "engine/core/Application.h"
#include "platform/PreferenceStore.h"

namespace velmora {

/// The application's `PreferenceStore`. There is nothing to flush: a change is stored as it is made.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    // With the default fallback a missing key reads like a stored empty text; `HasKey` tells them
    // apart.
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Store().GetString(key, fallback);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::vector<std::string> KeysStartingWith(std::string_view prefix) {
        return Store().KeysStartingWith(prefix);
    }

    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }

private:
    // Looked up on each call, so nothing here holds on to the service.
    static PreferenceStore& Store() { return AppService<PreferenceStore>(); }
};

}  // namespace velmora
