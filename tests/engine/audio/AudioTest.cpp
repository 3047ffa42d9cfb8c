/*
 * Plays generated tones through the mixer on different SDL drivers, and through an output that
 * records what it is asked to play. The mixer tests choose their driver through the environment
 * before the mixer is made, then check the source's state, the number of sounds or the recorded
 * samples. The clips come from the sox program, which has to be installed.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class AudioTest : public EngineTest {
public:
    ~AudioTest() override {
        // The environment belongs to the whole process, so a driver left set would reach later
        // tests.
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    AudioClip Tone(const std::string& name, int seconds) {
        const std::filesystem::path folder = content.Path() / "audio";
        create_directories(folder);
        // 441 Hz at 44100 samples a second is exactly 100 samples a wave, so a clip of whole
        // seconds can loop without a jump.
        const std::string command =
            fmt::format("sox -n -r 44100 '{}/{}.ogg' synth {} sine 441 vol 0.5", folder.string(), name, seconds);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return AudioClip::Find(name);
    }

    MixerOutput& UseMixer(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return static_cast<MixerOutput&>(app->Provide<AudioOutput>(std::make_shared<MixerOutput>()));
    }

    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice) {
    EXPECT_FALSE(UseMixer("none-such").IsOpen());
    Time::SetScale(0);
    source.SetClip(Tone("ding", 1));
    source.Play();
    // 0.6 s and 0.3 s make 0.9 s of a one-second clip, so it still plays, and the next 0.2 s end
    // it. The paused seconds do not count, and the time scale of 0 has no effect.
    Play(0.6f);
    source.Pause();
    Play(2);
    source.Play();
    Play(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Play(3);
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Tone("dong", 1));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheSilentOutputRecordsAndUnknownClipsAreRefused) {
    const AudioClip ding = Tone("ding", 1);
    AudioSource& quiet = *Make(R"({"AudioSource": {"clip": "ding", "volume": 0.5}})").Get<AudioSource>();
    quiet.Play();
    quiet.SetMuted(true);
    quiet.PlayOneShot(ding);
    using testing::Field;
    EXPECT_THAT(AppState<SilentOutput>().TakePlayed(),
                testing::ElementsAre(Field(&Playback::volume, 0.5f), Field(&Playback::volume, 0)));
    EXPECT_THROW(Make(R"({"AudioSource": {"clip": "dong"}})"), ContentError);
}

TEST_F(AudioTest, TheMixerClosesInTheBackgroundAndTakesUpTheMusicAgain) {
    const AudioClip ding = Tone("ding", 4);
    source.SetClip(Tone("tune", 6));
    const MixerOutput& mixer = UseMixer("dummy");
    source.loop = true;
    source.Play();
    source.PlayOneShot(ding);
    source.PlayOneShot(ding);
    EXPECT_EQ(mixer.Sounding(), 3);

    // The dings last four seconds, so they have not simply run out by now. Coming back takes up
    // the looping tune alone, hence 1 instead of 3.
    app->SetInBackground(true);
    EXPECT_FALSE(mixer.IsOpen());
    app->SetInBackground(false);
    EXPECT_EQ(mixer.Sounding(), 1);
    source.Object().Destroy();
    EXPECT_EQ(mixer.Sounding(), 0);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapAtItsVolume) {
    constexpr size_t kSamplesPerSecond = 2 * 44100;
    const std::filesystem::path recording = content.Path() / "heard.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    source.SetClip(Tone("tune", 6));
    ASSERT_TRUE(UseMixer("disk").IsOpen());
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();

    std::vector<int16_t> heard(8 * kSamplesPerSecond);
    // Reading begins 88200 bytes further on, which is half a second of 16-bit stereo. Eight
    // seconds of a six-second tune hold at least one loop seam.
    const size_t bytes = heard.size() * sizeof(int16_t), start = file_size(recording) + kSamplesPerSecond;
    while (file_size(recording) < start + bytes) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream(recording, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(heard.data()), bytes);

    // A tone at 0.5 with a volume of 0.5 peaks at a quarter of full scale, about 8191. Eight zeros
    // in a row would be four silent stereo frames, longer than this wave stays at zero.
    EXPECT_NEAR(std::ranges::max(heard), INT16_MAX / 4, 1000);
    EXPECT_TRUE(std::ranges::search_n(heard, 8, 0).empty());
}

}  // namespace
}  // namespace velmora
