#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// A scratch folder in which the sound programs run for one source. Removed with this object.
class Workshop {
public:
    explicit Workshop(std::filesystem::path source);
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::filesystem::path File(const char* name) const { return folder / name; }

    /// Runs a program, without a shell, and returns what it printed. A failure is blamed on that line of the source.
    std::string Run(const std::vector<std::string>& command, int line = 1) const;

private:
    std::filesystem::path source;
    std::filesystem::path folder;
};

}  // namespace velmora
