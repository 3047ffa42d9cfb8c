#pragma once

#include "engine/audio/AudioSource.h"

namespace velmora {

/// Plays one clip on the source of its object, and deactivates the object when that is over.
class SimpleAudio : public Component {
public:
    virtual void Play(const AudioClip& clip, bool loop = false);
    virtual void Stop(bool force = true);

    void SetVolume(float value);

    void Check(const ContentNode& at) const;

protected:
    AudioSource& Source() const { return *Object().Get<AudioSource>(); }

    float volume = 1;

private:
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(SimpleAudio, (Component), (), (), ())
};

}  // namespace velmora
