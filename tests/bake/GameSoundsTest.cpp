/*
 * Decodes the game's baked effects and music to stereo floats and measures length, peak, loudness
 * and offset against limits for the kind of sound. Music must also stay even in level and join its
 * own start without a gap or click, while effects must have faded out by their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <span>

#include "bake/core/Files.h"
#include "bake/sound/Waveform.h"
#include "bake/sound/Workshop.h"

namespace velmora {
namespace {

using Samples = std::span<const float>;

// Samples of left and right alternate, so a second holds two for each frame.
constexpr size_t kSecond = 2 * Waveform::kRate;

Waveform DecodeAsStereo(const std::filesystem::path& file) {
    const Workshop workshop(file);
    workshop.Run({"sox", file, "-c", "2", "out.f32"});
    return Waveform::FromBytes(ReadBytes(workshop.File("out.f32")), 2);
}

double Loudness(Samples samples) {
    // Ten times the logarithm of the mean square: a steady 0.1 gives 0.01, or -20 dB. The 0.0
    // makes the sum a double.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

void ExpectEvenAndSeamless(Samples samples) {
    // Windows of 8 s overlap by half, so a dip across one window's border falls inside the next.
    for (size_t at = 0; at + 8 * kSecond <= samples.size(); at += 4 * kSecond) {
        EXPECT_NEAR(Loudness(samples.subspan(at, 8 * kSecond)), Loudness(samples), 2) << "at " << at / kSecond << " s";
    }
    EXPECT_GT(Loudness(samples.first(kSecond / 10)), -40) << "a gap after the seam";
    EXPECT_GT(Loudness(samples.last(kSecond / 10)), -40) << "a gap before the seam";
    // The first and last sample of a channel sound one after the other when the music repeats, so
    // a jump between them is heard.
    for (const int channel : {0, 1}) EXPECT_NEAR(samples[channel], samples.last(2)[channel], 0.02) << "a click";
}

TEST(GameSounds, KeepToTheirLengthAndLevelAndTheMusicLoops) {
    const struct {
        const char* folder;
        double shortest, longest, quietest, loudest;
        bool loops;
    } kinds[] = {{"effects", 0.04, 3.5, -24, -15, false}, {"music", 45, 90, -23.5, -22.5, true}};

    for (const auto& kind : kinds) {
        const auto files = FilesBelow(std::filesystem::path(VELMORA_CONTENT_FOLDER) / "audio" / kind.folder);
        EXPECT_FALSE(files.empty()) << kind.folder;
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename());
            const Waveform wave = DecodeAsStereo(file);
            // This is a view into wave, which has to outlive it.
            const Samples samples = wave.samples;
            // Stops the test here, since the spans taken below need a minimum length.
            ASSERT_GE(wave.Seconds(), kind.shortest);
            EXPECT_LE(wave.Seconds(), kind.longest);
            EXPECT_LT(wave.Peak(), 0.9);
            EXPECT_GE(Loudness(samples), kind.quietest);
            EXPECT_LE(Loudness(samples), kind.loudest);
            EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.005) << "an offset";
            if (kind.loops) {
                ExpectEvenAndSeamless(samples);
            } else {
                EXPECT_LT(Loudness(samples.last(kSecond / 200)), -45) << "cut off while it still sounds";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
