#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace velmora {

/// Switches and dates among the preferences.
class PlayerPrefsX {
public:
    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name, bool defaultValue = false);

    /// A date is stored as an instant, so it keeps its meaning when the device changes time zone.
    static bool SetDateTime(std::string_view key, DateTime value);
    /// Now, when the key is missing or holds no date.
    static DateTime GetDateTime(std::string_view key);
};

}  // namespace velmora
