/*
 * Turns the text stored under a key into a bool or a bounded int, and gives the caller's default
 * when it is absent or unfit. `Find` asks the service at each call, so no value is cached here.
 */
#include "services/remote/RemoteValues.h"

#include "engine/core/Application.h"
#include "platform/ParseNumber.h"
#include "platform/RemoteConfigService.h"

namespace velmora {

bool RemoteValues::GetBool(std::string_view key, bool fallback) {
    const auto text = Find(key);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    if (text) Reject(key, "expected true or false");
    return fallback;
}

int RemoteValues::GetInt(std::string_view key, int fallback, int lowest, int highest) {
    const auto text = Find(key);
    if (!text) return fallback;
    const auto number = ParseNumber<int>(*text);
    // Both limits are included: with 0 to 100000, "100000" is taken and "100001" gives the
    // fallback.
    if (number && *number >= lowest && *number <= highest) return *number;
    Reject(key, fmt::format("expected a whole number from {} to {}", lowest, highest));
    return fallback;
}

std::optional<std::string_view> RemoteValues::Find(std::string_view key) {
    return AppService<RemoteConfigService>().Find(key);
}

void RemoteValues::Reject(std::string_view key, std::string_view problem) {
    // `emplace` reports false for a key already in the set, which silences later problems with
    // that key.
    if (!AppState<RemoteValues>().rejected.emplace(key).second) return;
    Log::Warning("the remote value {} is ignored: {}", key, problem);
}

}  // namespace velmora
