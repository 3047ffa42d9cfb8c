#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>

namespace velmora::Log {
namespace {

std::atomic<int> errorCount = 0;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translate(Level level) {
    constexpr std::array kLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                    spdlog::level::off};
    return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errorCount;
    Logger().log(Translate(level), line);
}

void SetLevel(Level level) {
    Logger().set_level(Translate(level));
}

int ErrorCount() {
    return errorCount;
}

}  // namespace velmora::Log
