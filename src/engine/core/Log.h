#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>

/// The program's log, on standard error. Errors are counted, so that a test can insist on none.
namespace velmora::Log {

/// `Off` drops every line, errors too, though they are still counted: for a tool that reads much faulty data.
enum class Level { Debug, Info, Warning, Error, Off };

void Write(Level level, std::string_view line);

/// Lines below `level` are dropped. The default is `Warning`, or the level that the environment's `SPDLOG_LEVEL`
/// names (`debug`, `info`, `warn`, `error`, `off`).
void SetLevel(Level level);

/// The level a name such as `SPDLOG_LEVEL`'s stands for; none for a name it does not know.
std::optional<Level> ParseLevel(std::string_view name);

/// Error lines logged since the process started.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Debug, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace velmora::Log
