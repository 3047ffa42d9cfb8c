/*
 * Tracks one clip as stopped, playing or paused, and tells the output about each change. Nothing
 * comes back from the output: Play notes how many seconds are left and OnFrame counts them down.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

namespace velmora {

void AudioSource::SetClip(const AudioClip& value) {
    if (clip == value) return;
    clip = value;
    state = State::Stopped;
    AudioOutput::Current().Stop(this, false);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioOutput::Current().SetVolume(this, Loudness());
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    AudioOutput::Current().SetVolume(this, Loudness());
}

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    AudioOutput& output = AudioOutput::Current();
    // The exchange yields the state before this call. From Paused the clip merely resumes, with
    // secondsLeft as it stood; from Playing it falls through and starts over.
    if (std::exchange(state, State::Playing) == State::Paused) return output.SetPaused(this, false);
    // Infinity less a frame's time is still infinity, so a looping clip never runs out.
    secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip.Length();
    output.Stop(this, false);
    output.Play({this, clip, Loudness(), loop, false});
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    AudioOutput::Current().SetPaused(this, true);
}

void AudioSource::Stop() {
    state = State::Stopped;
    AudioOutput::Current().Stop(this, true);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (shot && IsEnabled() && Object().IsActive()) AudioOutput::Current().Play({this, shot, Loudness(), false, true});
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft <= 0) state = State::Stopped;
}

}  // namespace velmora
