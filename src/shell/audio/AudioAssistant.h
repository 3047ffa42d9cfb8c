#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "shell/audio/AudioAssistantData.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Plays the music and the effects by name, and the click of every control. Its fades are plain tasks in real time,
/// so that pausing or ending a level does not leave one half done.
class AudioAssistant : public SingletonMonoBehavior<AudioAssistant> {
public:
    static constexpr std::string_view KEY_MUSIC_VOLUME = "Music Volume";
    static constexpr std::string_view KEY_SFX_VOLUME = "SFX Volume";
    static constexpr std::string_view kMusicOffKey = "music_mute";
    static constexpr std::string_view kEffectsOffKey = "quite_mod";

    /// A burst of one name within three frames sounds once.
    static void Shot(NameSound clip);
    /// Stops the effects.
    static void MuteSoundCurrent();

    /// Fades the old track out and the new one in, each for `delay`, with `delayStartFadeOut` seconds between them.
    void PlayMusic(NameMusic name, float delay = 0.3f, float delayStartFadeOut = 0);
    void Pause() { music->Pause(); }
    void PlayAgain() { music->Play(); }

    /// Each turns its switch over.
    void MuteMusic();
    void MuteSFX();
    bool IsMusicOff() const { return mute; }
    bool IsSfxOff() const { return sfx_mode; }

    /// The stored volumes, or their defaults.
    static float musicVolume();
    static void musicVolume(float value);
    static float sfxVolume();
    static void sfxVolume(float value);
    /// Anything but 0 stands for the default volume.
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);

private:
    void OnCreate() override;

    Task ClearMixBuffer();
    Task CrossFade(AudioClip target, float delay, float delayStartFadeOut);
    Task FadeToSwitch();
    AudioClip Pick(const std::vector<AudioClip>& clips);

    Ref<AudioSource> music;
    Ref<AudioSource> sfx;
    Asset<AudioAssistantData> audioData;
    std::vector<NameSound> mixBuffer;
    bool mute = false;
    bool sfx_mode = false;
    NameMusic currentTrack = NameMusic::None;
    RoutineHandle crossFade;
    RoutineHandle switchFade;
    /// Its own, so that what is heard does not change what is played.
    Random random;

    BOOST_DESCRIBE_CLASS(AudioAssistant, (SingletonMonoBehavior<AudioAssistant>), (), (), (music, sfx, audioData))
};

}  // namespace velmora
