#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {

/// Writes down the frame at which each screen opens or closes, a scene comes in, the loading screen shows or goes and
/// a level changes state, one line each: what two runs of the same script must give alike, on any machine and build.
class FrameTrace {
public:
    explicit FrameTrace(const std::filesystem::path& path);

    /// Called after each frame, with its number counted from the first.
    void Record(int64_t frame);

private:
    void Note(int64_t frame, std::string& last, std::string now);

    std::ofstream file;
    std::string scenes, loading, layers, gameState;
};

}  // namespace velmora
