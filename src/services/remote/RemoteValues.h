#pragma once

#include <set>

#include "shell/utilities/JsonHelper.h"

namespace velmora {

/// Reads the remote configuration as it is at this moment; each reader brings its own default. A value that does not
/// parse or is out of range counts as absent, with one warning a run.
class RemoteValues {
public:
    /// Far above any count, level or price, and small enough to calculate with.
    static constexpr int kHighest = 100'000;

    /// "true", "false", "1" or "0".
    static bool GetBool(std::string_view key, bool fallback);
    static int GetInt(std::string_view key, int fallback, int lowest = 0, int highest = kHighest);

    /// A record, or a list of them, from JSON text. The record's `Check` says what is in range.
    template <class T>
    static std::optional<T> GetJson(std::string_view key) {
        const auto text = Find(key);
        if (!text) return {};
        std::string problem;
        std::optional<T> value = JsonHelper::Parse<T>(*text, &problem);
        if (!value) Reject(key, problem);
        return value;
    }

private:
    static std::optional<std::string_view> Find(std::string_view key);
    static void Reject(std::string_view key, std::string_view problem);

    std::set<std::string, std::less<>> rejected;
};

}  // namespace velmora
