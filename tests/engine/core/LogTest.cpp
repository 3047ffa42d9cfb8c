#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The names that SPDLOG_LEVEL may hold; one the log does not know leaves the level as it is, rather than silencing it.
TEST(LogTest, ReadsTheLevelsThatTheEnvironmentNames) {
    const std::pair<std::string_view, std::optional<Log::Level>> names[] = {
        {"debug", Log::Level::Debug},  {"trace", Log::Level::Debug}, {"info", Log::Level::Info},
        {"warn", Log::Level::Warning}, {"error", Log::Level::Error}, {"off", Log::Level::Off},
        {"loud", std::nullopt},        {"", std::nullopt},
    };
    for (const auto& [name, level] : names) EXPECT_EQ(Log::ParseLevel(name), level) << name;
}

}  // namespace
}  // namespace velmora
