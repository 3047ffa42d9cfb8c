/*
 * Stores switches as integers and dates as decimal text on top of `PlayerPrefs`, which has neither
 * type.
 */
#include "shell/preferences/PlayerPrefsX.h"

#include "platform/ParseNumber.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {

bool PlayerPrefsX::SetBool(std::string_view name, bool value) {
    return PlayerPrefs::SetInt(name, value ? 1 : 0);
}

bool PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
    // Only 1 reads as true: a stored 2 gives false even when the default is true.
    return PlayerPrefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool PlayerPrefsX::SetDateTime(std::string_view key, DateTime value) {
    // Kept as text, since it is read back as a 64-bit number and `SetInt` takes an `int`.
    return PlayerPrefs::SetString(key, std::to_string(value.ToBinary()));
}

DateTime PlayerPrefsX::GetDateTime(std::string_view key) {
    const auto packed = ParseNumber<int64_t>(PlayerPrefs::GetString(key));
    const auto stored = packed ? DateTime::FromBinary(*packed) : std::nullopt;
    // The fallback is not stored, so a later read gives a later time.
    return stored ? *stored : TimeManager::GetNow();
}

}  // namespace velmora
