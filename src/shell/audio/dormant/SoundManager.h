#pragma once

#include <map>

#include "engine/scene/ObjectTemplate.h"
#include "shell/audio/dormant/BgmAudio.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Plays registered clips by their names: effects on a growing pool of players, music on one that fades. It outlives
/// scene loads, which stop its effects.
class SoundManager : public SingletonMonoBehavior<SoundManager> {
public:
    void Initialized(const std::vector<AudioClip>& sfxClips, const std::vector<AudioClip>& bgmClips);

    /// A name that was not registered plays nothing.
    void PlaySfx(std::string_view name, bool loop = false);
    void PlayBgm(std::string_view name);
    void StopAllSfx();
    void StopBgm(bool force = false) { bgm->Stop(force); }

    /// From 0 to 1, and 1 until it is set.
    static float SfxVolume();
    static float BgmVolume();
    void SetSfxVolume(float volume);
    void SetBgmVolume(float volume);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    SimpleAudio& FreePlayer();

    ObjectTemplate sfxPrefab;
    Ref<BgmAudio> bgm;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::vector<Ref<SimpleAudio>> pool;
    /// The scene in which the effects were started.
    Ref<SceneObject> scene;

    BOOST_DESCRIBE_CLASS(SoundManager, (SingletonMonoBehavior<SoundManager>), (), (), (sfxPrefab, bgm))
};

}  // namespace velmora
