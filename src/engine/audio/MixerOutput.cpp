/*
 * Keeps a list of voices, each tying a playback to its device channel, so that calls about a
 * source reach the right channels. The list outlives the device: going to the background notes
 * stream positions and closes the device, and Open starts the remaining voices again. With no
 * device, changes are still written to the voices and take effect on reopening.
 */
#include "engine/audio/MixerOutput.h"

#include <algorithm>
#include <utility>

#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace velmora {

MixerOutput::MixerOutput() {
    Open();
}

MixerOutput::~MixerOutput() = default;

void MixerOutput::Play(const Playback& playback) {
    Start({playback});
}

void MixerOutput::SetVolume(const AudioSource* source, float volume) {
    for (Voice& voice : voices) {
        if (voice.playback.source != source) continue;
        voice.playback.volume = volume;
        if (device) device->SetVolume(voice.channel, volume);
    }
}

void MixerOutput::SetPaused(const AudioSource* source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.playback.source != source || voice.playback.oneShot) continue;
        voice.paused = paused;
        if (device) device->SetPaused(voice.channel, paused);
    }
}

void MixerOutput::Stop(const AudioSource* source, bool oneShotsToo) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = voice.playback.source == source && (oneShotsToo || !voice.playback.oneShot);
        if (stops && device) device->Stop(voice.channel);
        return stops;
    });
}

void MixerOutput::SetInBackground(bool inBackground) {
    if (!inBackground) return Open();
    if (!device) return;
    // A stream that has already ended must go now, or it would start again on return.
    ForgetFinished();
    // A short clip cannot take up in the middle, and should not be heard twice.
    std::erase_if(voices, [](const Voice& v) { return v.channel != MixerDevice::kStream && !v.playback.loop; });
    for (Voice& voice : voices) {
        // Has to be read before the device is closed below. Looped short clips keep position 0 and
        // begin anew.
        if (voice.channel == MixerDevice::kStream) voice.position = device->StreamPosition();
    }
    device.reset();
}

int MixerOutput::Sounding() const {
    const auto sounds = [&](const Voice& voice) { return device && !voice.paused && device->IsBusy(voice.channel); };
    return static_cast<int>(std::ranges::count_if(voices, sounds));
}

void MixerOutput::Open() {
    if (device) return;
    try {
        device = std::make_unique<MixerDevice>();
    } catch (const std::runtime_error& error) {
        // Open is tried again on each return to the foreground, but the warning is logged once.
        if (!std::exchange(reportedNoDevice, true)) Log::Warning("playing without sound: {}", error.what());
        return;
    }
    // The list is emptied first because Start appends to it, which would upset a loop running over
    // the same vector.
    for (const Voice& voice : std::exchange(voices, {})) Start(voice);
}

void MixerOutput::Start(Voice voice) {
    if (!device) {
        // A loop is kept to be started when a device opens; a clip that plays once is dropped, as
        // it would come too late.
        if (voice.playback.loop) voices.push_back(voice);
        return;
    }
    const std::optional<int> channel = device->Start(voice.playback, voice.position);
    if (!channel) return;
    voice.channel = *channel;
    if (voice.paused) device->SetPaused(voice.channel, true);
    // The device has just handed out this channel, so an earlier voice on it has finished or was
    // the replaced stream. Left in the list, it would let its source steer the new sound.
    std::erase_if(voices, [&](const Voice& earlier) { return earlier.channel == voice.channel; });
    voices.push_back(voice);
}

void MixerOutput::ForgetFinished() {
    // Needs an open device. A paused channel counts as busy, so paused voices stay.
    std::erase_if(voices, [&](const Voice& voice) { return !device->IsBusy(voice.channel); });
}

}  // namespace velmora
