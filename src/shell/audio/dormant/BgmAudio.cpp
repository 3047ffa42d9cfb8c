/*
 * Adds fades of half a second in real time to the plain player. They scale the source's volume but
 * leave the volume field alone, so the next fade still knows its full level.
 */
#include "shell/audio/dormant/BgmAudio.h"

#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void BgmAudio::Play(const AudioClip& clip, bool loop) {
    SimpleAudio::Play(clip, loop);
    // Two fades at once would both write the volume.
    StopObjectRoutines();
    StartOnObject(Fade(true));
}

void BgmAudio::Stop(bool force) {
    if (force) return SimpleAudio::Stop(true);
    StopObjectRoutines();
    StartOnObject(Fade(false));
}

Task BgmAudio::Fade(bool in) {
    for (float share = 0; share < 1; share += Time::UnscaledDelta() / kFadeTime) {
        Source().SetVolume(volume * (in ? share : 1 - share));
        co_await NextFrame();
    }
    in ? Source().SetVolume(volume) : Stop(true);
}

}  // namespace velmora
