#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioOutput.h"

namespace velmora {

/// The open sound device with its decoded clips. It hides that the stream and the channels have separate calls.
class MixerDevice {
public:
    /// The channel of the one clip that is decoded as it plays.
    static constexpr int kStream = -1;

    /// Throws when there is no device.
    MixerDevice();
    ~MixerDevice();

    /// Gives the channel; none when all are busy or the file cannot be read. Only a stream can start at `position`.
    std::optional<int> Start(const Playback& playback, double position);
    void SetVolume(int channel, float volume);
    void SetPaused(int channel, bool paused);
    void Stop(int channel);
    /// Also true while paused.
    bool IsBusy(int channel) const;
    double StreamPosition() const;

private:
    struct Loaded;

    std::optional<int> StartStream(const Playback& playback, double position);
    std::optional<int> StartDecoded(const Playback& playback);

    std::unique_ptr<Loaded> loaded;
};

}  // namespace velmora
