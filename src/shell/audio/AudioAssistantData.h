#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "shell/audio/AudioNames.h"

namespace velmora {

struct MusicTrack {
    NameMusic name = NameMusic::None;
    AudioClip track;
};
BOOST_DESCRIBE_STRUCT(MusicTrack, (), (name, track))

struct Sound {
    NameSound name = NameSound::NONE;
    /// Its variations.
    std::vector<AudioClip> clips;
};
BOOST_DESCRIBE_STRUCT(Sound, (), (name, clips))

/// The sound table. Several tracks may share a name.
struct AudioAssistantData {
    /// Null when the table has none.
    const Sound* GetSoundByName(NameSound name) const {
        const auto found = std::ranges::find(sounds, name, &Sound::name);
        return found == sounds.end() ? nullptr : &*found;
    }

    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
};
BOOST_DESCRIBE_STRUCT(AudioAssistantData, (), (tracks, sounds))

}  // namespace velmora
