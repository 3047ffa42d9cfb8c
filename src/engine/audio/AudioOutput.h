#pragma once

#include "engine/audio/AudioClip.h"

namespace velmora {

class AudioSource;

/// One clip being sounded.
struct Playback {
    /// Only tells the sources apart.
    const AudioSource* source = nullptr;
    AudioClip clip;
    /// From 0 to 1; 0 when the source is muted.
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
};

/// Where sound goes. It is told and never asked, so that play cannot depend on it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The one that the application was handed, or else its `SilentOutput`.
    static AudioOutput& Current();

    virtual void Play(const Playback& playback) = 0;
    /// Reaches the source's one-shots too.
    virtual void SetVolume(const AudioSource* /*source*/, float /*volume*/) {}
    virtual void SetPaused(const AudioSource* /*source*/, bool /*paused*/) {}
    virtual void Stop(const AudioSource* /*source*/, bool /*oneShotsToo*/) {}
    virtual void SetInBackground(bool /*inBackground*/) {}
};

}  // namespace velmora
