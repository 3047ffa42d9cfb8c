/*
 * Opens SDL_mixer and starts each playback in one of two ways: as the single music stream, read
 * while it sounds, or as a chunk decoded whole and kept by clip name. Both give a channel number,
 * with kStream for the music, and the other methods branch on it to reach the matching SDL_mixer
 * call.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/Log.h"

namespace velmora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
/// Decoding more than this at once would be felt as a stall.
constexpr float kLongestDecodedSeconds = 5;

std::nullopt_t Unplayable(const AudioClip& clip) {
    Log::Error("cannot play {}: {}", clip.Name(), Mix_GetError());
    return std::nullopt;
}

}  // namespace

struct MixerDevice::Loaded {
    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
    std::shared_ptr<Mix_Music> stream;
};

MixerDevice::MixerDevice() : loaded(std::make_unique<Loaded>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Copied before the clean-up, since SDL keeps its error text in a buffer that later calls
        // may overwrite.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannels);
}

MixerDevice::~MixerDevice() {
    // Chunks and music have to be freed while the mixer is still open, so this comes before
    // Mix_CloseAudio.
    loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> MixerDevice::Start(const Playback& playback, double position) {
    // A source's own clip of 12 seconds is streamed; one of exactly 5 seconds, or a one-shot of
    // 12, is decoded.
    const bool streamed = !playback.oneShot && playback.clip.Length() > kLongestDecodedSeconds;
    return streamed ? StartStream(playback, position) : StartDecoded(playback);
}

std::optional<int> MixerDevice::StartStream(const Playback& playback, double position) {
    Mix_Music* music = Mix_LoadMUS(playback.clip.File().c_str());
    if (!music) return Unplayable(playback.clip);
    // Frees the previous music, which also halts it. When loading fails above, the earlier stream
    // is left alone.
    loaded->stream.reset(music, Mix_FreeMusic);
    SetVolume(kStream, playback.volume);
    if (Mix_FadeInMusicPos(music, playback.loop ? -1 : 1, 0, position) != 0) return Unplayable(playback.clip);
    SetPaused(kStream, false);
    return kStream;
}

std::optional<int> MixerDevice::StartDecoded(const Playback& playback) {
    // Adds an empty entry for a new name. If loading fails the entry stays null, so the next play
    // tries the file again.
    std::shared_ptr<Mix_Chunk>& chunk = loaded->chunks[playback.clip.Name()];
    if (!chunk) chunk.reset(Mix_LoadWAV(playback.clip.File().c_str()), Mix_FreeChunk);
    if (!chunk) return Unplayable(playback.clip);

    // Gives -1 when all channels are taken; the sound is then dropped without a log entry.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return std::nullopt;
    SetVolume(channel, playback.volume);
    // Here 0 means no repeats, whereas the music call above takes 1 to play once.
    if (Mix_PlayChannel(channel, chunk.get(), playback.loop ? -1 : 0) < 0) return Unplayable(playback.clip);
    return channel;
}

void MixerDevice::SetVolume(int channel, float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64 steps.
    const auto steps = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(steps) : Mix_Volume(channel, steps);
}

void MixerDevice::SetPaused(int channel, bool paused) {
    if (channel == kStream) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void MixerDevice::Stop(int channel) {
    channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

bool MixerDevice::IsBusy(int channel) const {
    return (channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

double MixerDevice::StreamPosition() const {
    // SDL_mixer reports a negative position when it cannot tell; 0 then makes the stream begin
    // anew.
    return std::max(Mix_GetMusicPosition(loaded->stream.get()), 0.0);
}

}  // namespace velmora
