#pragma once

#include <deque>
#include <utility>

#include "engine/audio/AudioOutput.h"

namespace velmora {

/// Sounds nothing, and remembers what was last played: `AppState<SilentOutput>().TakePlayed()`.
class SilentOutput : public AudioOutput {
public:
    static constexpr size_t kRemembered = 64;

    void Play(const Playback& playback) override {
        if (played.size() == kRemembered) played.pop_front();
        played.push_back(playback);
    }

    /// Since they were last taken, oldest first.
    const std::deque<Playback>& Played() const { return played; }
    std::deque<Playback> TakePlayed() { return std::exchange(played, {}); }

private:
    std::deque<Playback> played;
};

}  // namespace velmora
