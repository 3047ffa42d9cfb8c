/*
 * Sends lines to one spdlog logger on standard error and counts the errors. The logger is built on
 * first use, by a write or by `SetLevel`, and takes its starting level from the environment at
 * that moment. A later `SetLevel` overrides that level.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>
#include <cstdlib>

namespace velmora::Log {
namespace {

std::atomic<int> errorCount = 0;

spdlog::level::level_enum Translate(Level level) {
    // Indexed by the value of `Level`, so both must keep the same order: `Warning` is 2 and picks
    // `warn`.
    constexpr std::array kLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                    spdlog::level::off};
    return kLevels[static_cast<size_t>(level)];
}

/// A player sees only what went wrong; whoever wants more asks for it as with any program of this kind.
Level StartLevel() {
    const char* asked = std::getenv("SPDLOG_LEVEL");
    // An unset variable and an unknown name both end at `Warning`.
    return asked ? ParseLevel(asked).value_or(Level::Warning) : Level::Warning;
}

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(Translate(StartLevel()));
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Counted before the logger filters by level, so dropped errors count as well.
    if (level == Level::Error) ++errorCount;
    Logger().log(Translate(level), line);
}

void SetLevel(Level level) {
    Logger().set_level(Translate(level));
}

std::optional<Level> ParseLevel(std::string_view name) {
    // Names match exactly, so `WARN` is unknown. `trace` and `critical` fall to the nearest level
    // that `Level` has.
    constexpr std::pair<std::string_view, Level> kNames[] = {
        {"trace", Level::Debug},  {"debug", Level::Debug},     {"info", Level::Info},
        {"warn", Level::Warning}, {"warning", Level::Warning}, {"err", Level::Error},
        {"error", Level::Error},  {"critical", Level::Error},  {"off", Level::Off}};
    for (const auto& [known, level] : kNames) {
        if (name == known) return level;
    }
    return std::nullopt;
}

int ErrorCount() {
    return errorCount;
}

}  // namespace velmora::Log
