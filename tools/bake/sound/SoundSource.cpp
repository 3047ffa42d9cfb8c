/*
 * Parses a score or recipe line by line into a SoundSource. ReadLine parts each line from its
 * comment: the comment may carry directives or an effect in both kinds of file, while the rest is
 * parsed for recipes only. Mistakes throw a BakeError with the line, counted from 1.
 */
#include "bake/sound/SoundSource.h"

#include <sstream>

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"
#include "bake/core/Words.h"

namespace velmora {

namespace {

void ApplyDirective(SoundSource& sound, const std::string& word, int line) {
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    // A missing or unreadable number becomes 0, which none of the range tests below accepts, so
    // "peak=loud" ends in the error.
    const double number = equals == std::string::npos ? 0 : ParseNumber(word.substr(equals + 1)).value_or(0);
    if (word == "loop" || (name == "loop" && number >= 0.01)) {
        sound.loop = true;
        // Plain "loop" leaves 0 here, which RenderSound takes as the sound's own length.
        sound.length = number;
    } else if (word == "trim") {
        sound.trim = true;
    } else if (word == "mono") {
        sound.mono = true;
    } else if (name == "loudness" && number < 0) {
        sound.loudness = number;
    } else if (name == "peak" && number < 0) {
        sound.peak = number;
    } else {
        throw BakeError(sound.file, line,
                        "expected loop, loop=SECONDS, trim, mono, loudness=-DB or peak=-DB, found \"" + word + "\"");
    }
    // Checked after every directive, so the two clash in either order and also from separate
    // lines.
    if (sound.loop && sound.trim) throw BakeError(sound.file, line, "expected loop or trim, not both");
}

void ReadLine(SoundSource& sound, const std::string& text, int line) {
    const size_t comment = text.find(sound.IsScore() ? '%' : '#');
    const auto remark = SplitWords(comment == std::string::npos ? "" : text.substr(comment + 1));
    if (!remark.empty() && remark[0] == "bake:") {
        for (size_t i = 1; i < remark.size(); ++i) ApplyDirective(sound, remark[i], line);
    } else if (!remark.empty() && remark[0] == "mix:") {
        // This is how a score gets effects, as its own lines are music for abc2midi.
        sound.effects.push_back({line, {remark.begin() + 1, remark.end()}});
    }

    const auto words = SplitWords(text.substr(0, comment));
    if (sound.IsScore() || words.empty()) return;
    // A synth without a length would never end.
    if (words.size() > 2 && words[0] == "layer" && words[1] == "synth" && ParseNumber(words[2]).value_or(0) > 0) {
        // "layer synth 2 sine 440" is kept as "synth 2 sine 440", ready to be appended to a SoX
        // command.
        sound.layers.push_back({line, {words.begin() + 1, words.end()}});
    } else if (words[0] == "mix") {
        sound.effects.push_back({line, {words.begin() + 1, words.end()}});
    } else {
        throw BakeError(sound.file, line, R"(expected "layer synth SECONDS ..." or "mix EFFECT ...")");
    }
}

}  // namespace

SoundSource SoundSource::Read(const std::filesystem::path& file) {
    SoundSource sound{.file = file, .text = ReadBytes(file)};
    std::istringstream lines(sound.text);
    int line = 0;
    for (std::string text; std::getline(lines, text);) ReadLine(sound, text, ++line);
    return sound;
}

}  // namespace velmora
