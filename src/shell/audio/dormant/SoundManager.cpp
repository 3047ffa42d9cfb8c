/*
 * Looks clips up by name and plays effects on pooled players and music on a single one. A player
 * deactivates its object when its clip ends, which returns it to the pool without further
 * bookkeeping. Volumes are kept in the preferences.
 */
#include "shell/audio/dormant/SoundManager.h"

#include "engine/scene/Scenes.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

// Each holds its volume less 1, so that a missing key means full volume.
constexpr std::string_view kSfxKey = "sfx";
constexpr std::string_view kBgmKey = "bgm";

}  // namespace

void SoundManager::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    if (!IsGone()) bgm->SetVolume(BgmVolume());
}

void SoundManager::OnStart() {
    Scenes::Keep(Object());
}

void SoundManager::OnFrame() {
    if (!scene) StopAllSfx();
}

void SoundManager::Initialized(const std::vector<AudioClip>& sfxClips, const std::vector<AudioClip>& bgmClips) {
    // Both lists share one map, so a later clip replaces an earlier one of the same name, and
    // music replaces an effect.
    for (const AudioClip& clip : sfxClips) clips[clip.Name()] = clip;
    for (const AudioClip& clip : bgmClips) clips[clip.Name()] = clip;
}

void SoundManager::PlaySfx(std::string_view name, bool loop) {
    const auto found = clips.find(name);
    if (found == clips.end()) return;
    // Effects left from a scene that is gone must stop before the new scene is recorded;
    // afterwards OnFrame would see a living scene and let their loops run on.
    if (!scene) StopAllSfx();
    scene = &Scenes::Main();
    SimpleAudio& player = FreePlayer();
    player.SetVolume(SfxVolume());
    player.Play(found->second, loop);
}

void SoundManager::PlayBgm(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) bgm->Play(found->second);
}

void SoundManager::StopAllSfx() {
    for (const Ref<SimpleAudio>& player : pool) player->Stop();
}

// The pool grows only when every player is active, and never shrinks.
SimpleAudio& SoundManager::FreePlayer() {
    for (const Ref<SimpleAudio>& player : pool) {
        if (!player->Object().IsActiveSelf()) return *player;
    }
    auto& player = sfxPrefab.Instantiate<SimpleAudio>(&Object());
    player.Object().name = "sfx_number_" + std::to_string(pool.size());
    pool.emplace_back(&player);
    return player;
}

float SoundManager::SfxVolume() {
    return PlayerPrefs::GetFloat(kSfxKey) + 1;
}

float SoundManager::BgmVolume() {
    return PlayerPrefs::GetFloat(kBgmKey) + 1;
}

void SoundManager::SetSfxVolume(float volume) {
    // A volume of 0.3 is stored as -0.7 and read back as 0.3.
    PlayerPrefs::SetFloat(kSfxKey, volume - 1);
    for (const Ref<SimpleAudio>& player : pool) player->SetVolume(volume);
}

void SoundManager::SetBgmVolume(float volume) {
    PlayerPrefs::SetFloat(kBgmKey, volume - 1);
    bgm->SetVolume(volume);
}

}  // namespace velmora
