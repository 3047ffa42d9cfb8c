#pragma once

#include "shell/audio/dormant/SimpleAudio.h"

namespace velmora {

/// A player that fades in, and fades out unless it is stopped by force.
class BgmAudio : public SimpleAudio {
public:
    void Play(const AudioClip& clip, bool loop = true) override;
    void Stop(bool force = false) override;

private:
    Task Fade(bool in);

    BOOST_DESCRIBE_CLASS(BgmAudio, (SimpleAudio), (), (), ())
};

}  // namespace velmora
