#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/ContentNode.h"

namespace velmora {

/// A sound or a piece of music, or none. In JSON it is its name: "music/lobby" is the file audio/music/lobby.ogg.
class AudioClip {
public:
    AudioClip() = default;

    /// Empty when there is no such clip, or its file is not Ogg Vorbis.
    static AudioClip Find(std::string name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    std::filesystem::path File() const;
    /// In seconds.
    float Length() const { return length; }

private:
    std::string name;
    float length = 0;
};

void ReadValue(const ContentNode& node, AudioClip& clip);

}  // namespace velmora
