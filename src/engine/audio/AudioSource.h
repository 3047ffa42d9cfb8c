#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Plays one clip at a time, and any number of one-shots over it, while it is live. It keeps its own time, in real
/// seconds, so it behaves the same with any output.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip; }
    /// A different clip stops the one that is playing.
    void SetClip(const AudioClip& value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value);

    /// Goes on after a pause; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// Of its own clip; false while that is paused.
    bool IsPlaying() const { return state == State::Playing; }

    void PlayOneShot(const AudioClip& shot);

    /// Read when the clip starts.
    bool loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    float Loudness() const { return mute ? 0 : volume; }

    AudioClip clip;
    float volume = 1;
    bool mute = false;

    State state = State::Stopped;
    float secondsLeft = 0;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (loop), (), (clip, volume, mute))
};

}  // namespace velmora
