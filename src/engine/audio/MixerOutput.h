#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace velmora {

class MixerDevice;

/// The sound device. Short clips are decoded when first played and kept; a source's long clip is streamed, one at a
/// time. Without a device it stays silent. In the background the device is closed, so that no thread keeps running.
class MixerOutput : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    void Play(const Playback& playback) override;
    void SetVolume(const AudioSource* source, float volume) override;
    void SetPaused(const AudioSource* source, bool paused) override;
    void Stop(const AudioSource* source, bool oneShotsToo) override;
    void SetInBackground(bool inBackground) override;

    bool IsOpen() const { return device != nullptr; }
    /// How many clips the device is sounding now.
    int Sounding() const;

private:
    struct Voice {
        Playback playback;
        bool paused = false;
        /// Where a stream takes up again when the device reopens.
        double position = 0;
        int channel = 0;
    };

    void Open();
    void Start(Voice voice);
    void ForgetFinished();

    std::unique_ptr<MixerDevice> device;
    std::vector<Voice> voices;
    bool reportedNoDevice = false;
};

}  // namespace velmora
