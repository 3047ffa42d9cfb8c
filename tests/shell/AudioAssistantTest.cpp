/*
 * Plays effects and music through the engine's own components into a SilentOutput, which keeps a
 * record of each playback for the tests to take. AudioAssistant finds clips and tracks by name in
 * a small sounds.json and is tested for bursts, clicks, fades and switches. The last test does
 * without it and uses the older SoundManager, which is handed its clips directly. Advancing frames
 * moves the fades on, so the numbers of frames and seconds in the tests matter.
 */
#include "shell/audio/AudioAssistant.h"

#include "engine/EngineComponents.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Pressable.h"
#include "shell/ShellComponents.h"
#include "shell/audio/dormant/SoundManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

class AudioAssistantTest : public PlatformTest {
public:
    AudioAssistantTest() {
        const std::filesystem::path folder = content.Path() / "audio";
        create_directories(folder);
        // The three clips are copies of one recording, so the tests tell them apart by name alone.
        for (const char* name : {"menu.ogg", "level.ogg", "ding.ogg"}) {
            copy_file(VELMORA_CONTENT_FOLDER "/audio/effects/ui_touch.ogg", folder / name);
        }
        // HANDS_FULL has no clips and Level_Select is not listed, which gives the tests names that
        // have nothing to play.
        content.Write("sounds.json", R"({
            "tracks": [{"name": "Menu", "track": "menu"}, {"name": "Game_Play", "track": "level"}],
            "sounds": [{"name": "ORDER_FINISH", "clips": ["ding"]}, {"name": "HANDS_FULL"},
                       {"name": "UI_Touch", "clips": ["ding"]}]})");
        Start();
    }

    // Kept apart from the constructor so that a test can call it again after Restart. The types
    // are registered anew with the new app, and both references move to the new objects.
    void Start() {
        RegisterEngineComponents(AppState<ComponentTypes>());
        RegisterShellComponents(AppState<ComponentTypes>());
        SceneObject& made = Make(R"({"AudioAssistant": {"audioData": "sounds"}, "children": [
            {"name": "music", "AudioSource": {"loop": true}}, {"name": "sfx", "AudioSource": {}}]})");
        audio = made.Get<AudioAssistant>();
        music = made.Find("music")->Get<AudioSource>();
    }

    // Taking the record also empties it, so a call whose result is ignored discards what was
    // played so far.
    static std::deque<Playback> Played() { return AppState<SilentOutput>().TakePlayed(); }

    Ref<AudioAssistant> audio;
    Ref<AudioSource> music;
};

TEST_F(AudioAssistantTest, ABurstSoundsOnceAndTheWindowOutlivesTheEndOfALevel) {
    // If the window needed a routine to close it, this would leave it open, and the second burst
    // would be silent.
    Routines::KillAll();
    for (int burst = 0; burst < 3; ++burst) {
        for (NameSound name :
             {NameSound::ORDER_FINISH, NameSound::ORDER_FINISH, NameSound::HANDS_FULL, NameSound::NONE}) {
            AudioAssistant::Shot(name);
        }
        const auto played = Played();
        ASSERT_EQ(played.size(), 1u) << burst;
        EXPECT_EQ(played[0].volume, 0.5f);
        // Three frames are enough for the window to close; the next burst must be heard again.
        Frames(3);
    }
}

TEST_F(AudioAssistantTest, OnlyAButtonOrSwitchWithItsSoundClicks) {
    const std::pair<const char*, size_t> cases[] = {
        {R"({"Button": {}})", 0},
        {R"({"Button": {}, "ButtonSound": {}})", 1},
        {R"({"Toggle": {}, "ButtonSound": {}})", 1},
        {R"({"ButtonSound": {}})", 0},
    };
    for (const auto& [json, clicks] : cases) {
        SCOPED_TRACE(json);
        SceneObject& made = Make(json);
        Frames(3);
        // Drops whatever sounded while the object was being made, so that only the click is
        // counted.
        Played();
        // The last case has no Pressable, so nothing is clicked and its sound alone stays silent.
        if (auto* pressable = made.Get<Pressable>()) pressable->Click();
        EXPECT_EQ(Played().size(), clicks);
        made.Destroy();
    }
}

TEST_F(AudioAssistantTest, ACrossFadeRunsItsRampWhileTheLevelStandsStill) {
    audio->PlayMusic(NameMusic::Game_Play);
    Play(1);
    audio->PlayMusic(NameMusic::Menu);
    // From here neither routines, nor tweens, nor scaled time move on. A fade that leaned on one
    // of them would never reach the new track.
    Routines::PauseAll();
    Tweens::KillAll();
    Time::SetScale(0);
    // The volume drops at once, before a frame has passed, to three tenths of the usual 0.8.
    EXPECT_FLOAT_EQ(music->Volume(), 0.24f);
    Frames(14);
    EXPECT_EQ(music->Clip().Name(), "level");
    Frames(16);
    EXPECT_EQ(music->Clip().Name(), "menu");
    // The new track comes in quietly, and the ramp ends with a jump from 0.224 to the full 0.8 one
    // frame later.
    EXPECT_NEAR(music->Volume(), 0.224f, 1e-4);
    Frames(1);
    EXPECT_EQ(music->Volume(), 0.8f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioAssistantTest, OverlappingFadesEndOnWhatWasAskedForLast) {
    audio->PlayMusic(NameMusic::Game_Play);
    // No frame passes between the three calls, so each fade starts while the one before is
    // unfinished. Neither of the first two may stop or replace the menu track when its time comes.
    audio->PlayMusic(NameMusic::None, 1);
    audio->PlayMusic(NameMusic::Menu);
    Play(2);
    EXPECT_EQ(music->Clip().Name(), "menu");
    EXPECT_TRUE(music->IsPlaying());

    audio->PlayMusic(NameMusic::Level_Select);  // It has no track.
    Play(1);
    // Asking for a name without a track ends in silence; the menu music does not simply go on.
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioAssistantTest, TheSwitchesEndAsLastSetAndAreRemembered) {
    audio->MuteMusic();
    Play(0.5f);
    // The fade from 0.8 to silence takes about a second, so half of it is left here. The tolerance
    // allows for a frame more or less.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.02f);
    // The second call arrives in the middle of the fade and turns it round. The first fade must
    // not mute the source at its end.
    audio->MuteMusic();
    Play(1.1f);
    EXPECT_FALSE(music->IsMuted());
    EXPECT_EQ(music->Volume(), 0.8f);

    audio->MuteMusic();
    audio->MuteSFX();
    Play(1.1f);
    EXPECT_TRUE(music->IsMuted());
    // Only what was stored survives this, so a music source that is muted afterwards got its state
    // from the saved switch.
    Restart();
    Start();
    audio->PlayMusic(NameMusic::Menu);
    AudioAssistant::Shot(NameSound::ORDER_FINISH);
    Play(1);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_EQ(Played().front().volume, 0);
}

TEST_F(AudioAssistantTest, TheOlderManagerReusesItsPlayersAndStopsEffectsWithTheScene) {
    content.Write("templates/player.json", R"({"AudioSource": {}, "SimpleAudio": {}})");
    content.Write("scenes/Next.json", R"({"objects": []})");
    SceneObject& made = Make(R"({"SoundManager": {"sfxPrefab": "player"},
                                 "children": [{"name": "bgm", "AudioSource": {}, "BgmAudio": {}}]})");
    auto& manager = *made.Get<SoundManager>();
    manager.Initialized({AudioClip::Find("ding")}, {AudioClip::Find("menu")});
    manager.PlayBgm("menu");
    manager.PlaySfx("ding");
    Play(2);
    manager.PlaySfx("ding", true);
    // The first effect has had two seconds to end, so the second takes over its player and no
    // other is made.
    EXPECT_EQ(made.Find("sfx_number_1"), nullptr);

    // The object outlives the change of scene, since its children are looked up afterwards, so the
    // manager has to stop the effects itself.
    Scenes::Load("Next");
    manager.StopBgm();
    Play(0.25f);
    EXPECT_FALSE(made.Find("sfx_number_0")->IsActive());
    // The music takes about half a second to fade: half the volume is left after 0.25 s, and by
    // 0.55 s its player has been switched off.
    EXPECT_NEAR(made.Find("bgm")->Get<AudioSource>()->Volume(), 0.5f, 0.05f);
    Play(0.3f);
    EXPECT_FALSE(made.Find("bgm")->IsActive());
}

}  // namespace
}  // namespace velmora
