#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// A score (.abc) or a recipe (.sox), with the directives of its `bake:` comments.
struct SoundSource {
    /// A line of SoX effects.
    struct Chain {
        int line = 1;
        std::vector<std::string> words;
    };

    static SoundSource Read(const std::filesystem::path& file);

    bool IsScore() const { return file.extension() == ".abc"; }
    int Channels() const { return mono ? 1 : 2; }

    std::filesystem::path file;
    std::string text;
    std::vector<Chain> layers;
    std::vector<Chain> effects;  ///< Applied in turn to the whole sound.
    bool loop = false;
    bool trim = false;
    bool mono = false;
    double length = 0;      ///< Of the loop, in seconds; 0 for the length of the score or of the longest layer.
    double loudness = -20;  ///< RMS, in dB of full scale.
    double peak = -1.5;
};

}  // namespace velmora
