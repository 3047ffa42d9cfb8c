/*
 * Turns each score or recipe into an Ogg file, spread over threads by ParallelFor. BakeSounds
 * claims the output and, only if that is out of date, takes the bytes from the cache or has
 * RenderSound make them. RenderSound exchanges headerless float files with the tools in a workshop
 * of its own, while mixing, looping, trimming and levelling happen on a Waveform in memory. The
 * name out.f32 is reused from step to step, so each result is read back before the next command
 * runs.
 */
#include "bake/sound/SoundBake.h"

#include <fmt/core.h>

#include "bake/core/BakeCache.h"
#include "bake/core/BakeError.h"
#include "bake/core/BakeOutput.h"
#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/core/Words.h"
#include "bake/sound/MidiLength.h"
#include "bake/sound/SoundSource.h"
#include "bake/sound/Waveform.h"
#include "bake/sound/Workshop.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr float kSilence = 1e-5f;
constexpr double kPeakBeforeEffects = 0.125;  // SoX clips between effects, so leave them room.

/// Runs SoX repeatably (-R) from one of the workshop's files, or "-n" for none, to another.
void RunSox(const Workshop& workshop, int channels, std::string_view files, const SoundSource::Chain& chain = {}) {
    // The rate and channels ahead of `files` describe its first entry, since raw floats cannot.
    // `files` is split at blanks, so it may hold options too.
    auto command = SplitWords(fmt::format("sox -R -V1 -r {} -c {} {}", Waveform::kRate, channels, files));
    command.insert(command.end(), chain.words.begin(), chain.words.end());
    workshop.Run(command, chain.line);
}

/// Takes the output of a chain, which may have changed the rate or the channels on its way.
Waveform RunChain(const Workshop& workshop, int channels, const char* input, const SoundSource::Chain& chain) {
    // Stating the rate and channels again before out.f32 makes SoX convert back to them. FromBytes
    // relies on that, as the raw bytes tell neither.
    RunSox(workshop, channels, fmt::format("{} -r {} -c {} out.f32", input, Waveform::kRate, channels), chain);
    return Waveform::FromBytes(ReadBytes(workshop.File("out.f32")), channels);
}

Waveform PlayScore(const SoundSource& sound, const Workshop& workshop, const fs::path& soundFont) {
    WriteBytes(workshop.File("score.abc"), sound.text);
    // abc2midi reports mistakes and then exits as if all were well. A bar of the wrong length is only a warning to it,
    // but puts its voice out of step for the rest of the tune.
    constexpr std::string_view kPlace = " in line-char ";
    for (const std::string& line : SplitWords(workshop.Run({"abc2midi", "score.abc", "-o", "score.mid"}), "\n")) {
        const size_t place = line.find(kPlace);
        const bool isMistake = line.starts_with("Error") || line.find("time units while") != std::string::npos;
        if (place == std::string::npos || !isMistake) continue;
        // From "Error in line-char 7-3 : text" atoi takes 7, stopping at the dash, and the message
        // starts two characters after the colon.
        throw BakeError(sound.file, std::atoi(line.c_str() + place + kPlace.size()), line.substr(line.find(':') + 2));
    }
    if (!fs::exists(workshop.File("score.mid"))) throw BakeError(sound.file, "expected a tune, from X: and K: on");
    workshop.Run({"fluidsynth", "-niq", "-r", std::to_string(Waveform::kRate), "-T", "raw", "-O", "float", "-F",
                  "out.f32", fs::absolute(soundFont), "score.mid"});
    // The rendering is read as stereo even for a mono sound, which is mixed down afterwards.
    auto wave = Waveform::FromBytes(ReadBytes(workshop.File("out.f32")), 2);
    if (sound.mono) wave.MakeMono();
    return wave;
}

std::string RenderSound(const SoundSource& sound, const fs::path& soundFont) {
    const Workshop workshop(sound.file);
    Waveform wave = sound.IsScore() ? PlayScore(sound, workshop, soundFont) : Waveform{sound.Channels()};
    // Scores have no layers, so this concerns recipes only.
    for (const auto& layer : sound.layers) wave.Add(RunChain(workshop, wave.channels, "-n", layer));
    // Measured before the effects, so that an echo does not lengthen a loop but is folded back
    // into its start.
    const double ownLength = sound.IsScore() ? MidiLength(ReadBytes(workshop.File("score.mid"))) : wave.Seconds();
    const auto expectSound = [&] {
        if (wave.Peak() < kSilence) throw BakeError(sound.file, "expected something to hear, found silence");
    };
    // The loop below divides by the peak, which must not be zero.
    expectSound();
    for (const auto& effect : sound.effects) {
        // A peak of 0.5 is scaled by 0.25 here. The loudness lost does not matter, because Level
        // sets the final one.
        wave.Scale(kPeakBeforeEffects / wave.Peak());
        WriteBytes(workshop.File("in.f32"), wave.Bytes());
        wave = RunChain(workshop, wave.channels, "in.f32", effect);
        expectSound();
    }
    if (sound.loop) wave.FoldIntoLoop(sound.length > 0 ? sound.length : ownLength);
    if (sound.trim) wave.TrimSilence();
    wave.Level(sound.loudness, sound.peak);
    WriteBytes(workshop.File("in.f32"), wave.Bytes());
    RunSox(workshop, wave.channels, "in.f32 -C 4 out.ogg");
    return ReadBytes(workshop.File("out.ogg"));
}

}  // namespace

void BakeSounds(const fs::path& audioFolder, const fs::path& soundFont, BakeCache& cache, BakeOutput& output) {
    const auto files = FilesBelow(audioFolder);
    ParallelFor(files.size(), [&](size_t index) {
        const fs::path& file = files[index];
        if (file.extension() != ".abc" && file.extension() != ".sox") {
            throw BakeError(file, "expected only .abc and .sox files among the sounds");
        }
        const auto sound = SoundSource::Read(file);
        // `ui/click.sox` becomes `audio/ui/click.ogg`. A click.abc beside it would claim the same
        // name and stop the bake.
        const std::string name = "audio" / file.lexically_relative(audioFolder).replace_extension(".ogg");
        // The extension counts because the same text is read differently as a score and as a
        // recipe. Directives are part of the text, so editing one changes the key.
        const auto key = BakeCache::KeyOf(file.extension().string() + soundFont.filename().string() + sound.text);
        // The claim alone keeps a current file from being removed by Finish.
        if (!output.Claim(name, key)) return;
        auto ogg = cache.Load(key);
        if (!ogg) {
            ogg = RenderSound(sound, soundFont);
            cache.Store(key, *ogg);
        }
        output.Write(name, key, *ogg);
    });
}

}  // namespace velmora
