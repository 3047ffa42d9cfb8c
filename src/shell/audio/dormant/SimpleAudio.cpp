/*
 * Activates its object to play and deactivates it on stopping, which is how SoundManager
 * recognises a free player.
 */
#include "shell/audio/dormant/SimpleAudio.h"

namespace velmora {

void SimpleAudio::Play(const AudioClip& clip, bool loop) {
    Object().SetActive(true);
    Source().loop = loop;
    Source().SetClip(clip);
    Source().SetVolume(volume);
    Source().Play();
}

void SimpleAudio::Stop(bool /*force*/) {
    Source().Stop();
    Object().SetActive(false);
}

void SimpleAudio::SetVolume(float value) {
    volume = value;
    Source().SetVolume(volume);
}

void SimpleAudio::Check(const ContentNode& at) const {
    if (!Object().Get<AudioSource>()) at.Fail("expected an AudioSource on the same object");
}

void SimpleAudio::OnFrame() {
    // The call is virtual; passing true makes a fading player stop at once, as its clip is already
    // over.
    if (!Source().IsPlaying()) Stop(true);
}

}  // namespace velmora
