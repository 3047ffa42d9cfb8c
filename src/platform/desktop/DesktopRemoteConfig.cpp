/*
 * Fetches remote values from a URL or a local file and answers lookups from them. Fetch fills one
 * map, and lookups read another that changes when Activate copies the first over it. The game thus
 * sees no new value halfway through its work. A fetch that fails or is throttled leaves both maps
 * as they were.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/async/Background.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/HttpClient.h"
#include "platform/WallClock.h"
#include "platform/desktop/SmallFile.h"

namespace velmora {
namespace {

constexpr int kTooManyRequests = 429;
constexpr int kDeepestNesting = 32;

}  // namespace

DesktopRemoteConfig::Values DesktopRemoteConfig::Parse(std::string_view text) {
    using Json = nlohmann::json;
    // The parser calls this as it goes, so text nested too deeply is given up partway and not
    // after the whole tree is built. Returning true keeps the value.
    const Json root = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
        return true;
    });
    if (!root.is_object()) throw std::runtime_error("expected a JSON object");

    DesktopRemoteConfig::Values values;
    for (const auto& field : root.items()) {
        // The string "on" is stored without its quotes, while the number 5 becomes "5" and true
        // becomes "true".
        values[field.key()] = field.value().is_string() ? field.value().get<std::string>() : field.value().dump();
    }
    return values;
}

DesktopRemoteConfig::Values DesktopRemoteConfig::ReadFile(const std::filesystem::path& path) {
    return Parse(ReadSmallFile(path).value_or("{}"));
}

TaskOf<FetchInfo> DesktopRemoteConfig::Fetch() {
    const WallClock& clock = AppService<WallClock>();
    try {
        if (url.empty()) {
            // The job gets its own copy of the path, so it does not reach into this object while
            // it runs.
            fetched = co_await Background::Run<Values>([path = path](auto) { return ReadFile(path); });
        } else {
            const HttpResponse response = co_await AppService<HttpClient>().Get(url);
            // Tested before the error text, so that throttling is reported as such and not as a
            // failure. A wait of 120 seconds gives a time two minutes from now.
            if (response.status == kTooManyRequests) {
                const DateTime until = clock.Now().AddSeconds(static_cast<double>(response.retryAfterSeconds));
                co_return FetchInfo{.status = FetchInfo::Status::Throttled, .throttledUntil = until};
            }
            if (!response.error.empty()) throw std::runtime_error(response.error);
            // Parse throws before the assignment, so a faulty body does not disturb the values
            // fetched earlier.
            fetched = Parse(response.body);
        }
    } catch (const std::exception& error) {
        Log::Warning("no remote values from {}: {}", url.empty() ? path.string() : url, error.what());
        co_return FetchInfo{.status = FetchInfo::Status::Failure};
    }
    co_return FetchInfo{.status = FetchInfo::Status::Success, .fetchTime = clock.Now()};
}

// The view points into the active map, so it must not be kept across a call to Activate.
std::optional<std::string_view> DesktopRemoteConfig::Find(std::string_view key) const {
    const auto found = active.find(key);
    if (found == active.end()) return {};
    return found->second;
}

}  // namespace velmora
