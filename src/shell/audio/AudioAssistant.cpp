/*
 * Plays music and effects on two sources and keeps their switches and volumes in the preferences.
 * Effects pass through a buffer of recent names, which a task started at creation keeps emptying.
 * Music changes run as one fade task and the music switch as another, and a new request kills the
 * running task of its own kind.
 */
#include "shell/audio/AudioAssistant.h"

#include <cmath>

#include "engine/core/Time.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr float kMusicVolume = 0.8f;
constexpr float kSfxVolume = 0.5f;
constexpr float kSwitchFadeTime = 1;
constexpr float mixBufferClearDelay = 0.05f;
/// What a frame counts for, however long it takes.
constexpr float timeUnScaleDentaTime = 0.02f;

// A time of 0.05 gives 2.5 and rounds up to 3 frames. The small subtraction keeps a quotient such
// as 15.000001 from becoming 16.
int FramesIn(float time) {
    constexpr float kRoundingError = 1e-3f;
    return static_cast<int>(std::ceil(time / timeUnScaleDentaTime - kRoundingError));
}

}  // namespace

void AudioAssistant::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    if (IsGone()) return;
    // The seed is drawn from a copy of the shared generator, whose own sequence therefore does not
    // advance.
    random = Random(Random(Random::Shared()).Next());
    // This writes back what it reads: a stored 0 stays silent, while another stored value, say
    // 0.3, becomes 0.8.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    StartTask(ClearMixBuffer());
    sfx_mode = PlayerPrefs::GetInt(kEffectsOffKey) == 1;
    sfx->SetMuted(sfx_mode);
    mute = PlayerPrefs::GetInt(kMusicOffKey) == 1;
    music->SetMuted(mute);
}

void AudioAssistant::Shot(NameSound clip) {
    const Ref<AudioAssistant> self = Instance();
    const Sound* sound = self ? self->audioData->GetSoundByName(clip) : nullptr;
    if (!sound || sound->clips.empty() || std::ranges::count(self->mixBuffer, clip)) return;
    self->mixBuffer.push_back(clip);
    self->sfx->PlayOneShot(self->Pick(sound->clips));
}

// The buffer is left as it is, so a name just played stays blocked until the next clearing.
void AudioAssistant::MuteSoundCurrent() {
    if (const Ref<AudioAssistant> self = Instance()) self->sfx->Stop();
}

Task AudioAssistant::ClearMixBuffer() {
    for (;;) {
        for (int frame = FramesIn(mixBufferClearDelay); frame > 0; --frame) co_await NextFrame();
        mixBuffer.clear();
    }
}

AudioClip AudioAssistant::Pick(const std::vector<AudioClip>& clips) {
    return clips.empty() ? AudioClip() : clips[random.Range(0, static_cast<int>(clips.size()))];
}

// None, or a name without tracks, leaves the list empty; Pick then gives an empty clip, and
// CrossFade ends in silence. Several tracks of one name are chosen from at random.
void AudioAssistant::PlayMusic(NameMusic name, float delay, float delayStartFadeOut) {
    std::vector<AudioClip> named;
    if (name != NameMusic::None) {
        currentTrack = name;
        for (const MusicTrack& entry : audioData->tracks) {
            if (entry.name == name) named.push_back(entry.track);
        }
    }
    // Left running, an earlier fade could end later and put its own track on.
    crossFade.Kill();
    crossFade = StartTask(CrossFade(Pick(named), delay, delayStartFadeOut));
}

Task AudioAssistant::CrossFade(AudioClip target, float delay, float delayStartFadeOut) {
    const int frames = FramesIn(delay);
    for (int frame = 0; music->Clip() && frame < frames; ++frame) {
        music->SetVolume((delay - frame * timeUnScaleDentaTime) * musicVolume());
        co_await NextFrame();
    }
    music->SetClip(target);
    if (!target) co_return music->Stop();

    co_await RealSeconds(delayStartFadeOut);
    music->SetVolume(0);
    if (!music->IsPlaying()) music->Play();
    for (int frame = 0; frame < frames; ++frame) {
        music->SetVolume(frame * timeUnScaleDentaTime * musicVolume());
        co_await NextFrame();
    }
    // When the delay gives no frames, this alone lifts the volume from 0.
    music->SetVolume(musicVolume());
}

void AudioAssistant::MuteMusic() {
    mute = !mute;
    PlayerPrefs::SetInt(kMusicOffKey, mute);
    switchFade.Kill();
    switchFade = StartTask(FadeToSwitch());
}

// The source must be unmuted for the fade to be heard, and is muted again only at the end. A
// second tap during a fade therefore starts from the volume reached. From 0 to 0.8, a quarter of a
// second gives 0.2.
Task AudioAssistant::FadeToSwitch() {
    const float from = music->IsMuted() ? 0 : music->Volume();
    const float to = mute ? 0 : musicVolume();
    music->SetVolume(from);
    music->SetMuted(false);
    for (float time = 0; time < kSwitchFadeTime; time += Time::UnscaledDelta()) {
        music->SetVolume(std::lerp(from, to, time / kSwitchFadeTime));
        co_await NextFrame();
    }
    music->SetVolume(to);
    music->SetMuted(mute);
}

void AudioAssistant::MuteSFX() {
    sfx_mode = !sfx_mode;
    PlayerPrefs::SetInt(kEffectsOffKey, sfx_mode);
    sfx->SetMuted(sfx_mode);
}

float AudioAssistant::musicVolume() {
    return PlayerPrefs::GetFloat(KEY_MUSIC_VOLUME, kMusicVolume);
}

// Only stores the value; ChangeMusicVolume also applies it to the source.
void AudioAssistant::musicVolume(float value) {
    PlayerPrefs::SetFloat(KEY_MUSIC_VOLUME, value);
}

float AudioAssistant::sfxVolume() {
    return PlayerPrefs::GetFloat(KEY_SFX_VOLUME, kSfxVolume);
}

void AudioAssistant::sfxVolume(float value) {
    PlayerPrefs::SetFloat(KEY_SFX_VOLUME, value);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    musicVolume(volume == 0 ? 0 : kMusicVolume);
    music->SetVolume(musicVolume());
}

void AudioAssistant::ChangeSFXVolume(float volume) {
    sfxVolume(volume == 0 ? 0 : kSfxVolume);
    sfx->SetVolume(sfxVolume());
}

}  // namespace velmora
