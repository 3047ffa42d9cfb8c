/*
 * Edits sound in memory as interleaved float samples, where a frame is one sample for each
 * channel. Cutting and folding work in whole frames, or left and right would change places.
 */
#include "bake/sound/Waveform.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double kSilenceBelowPeak = -54;

double GainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

}  // namespace

Waveform Waveform::FromBytes(std::string_view bytes, int channels) {
    Waveform wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    // Bytes that do not fill a last float are dropped: 10 bytes give 2 samples.
    std::copy_n(bytes.data(), wave.Bytes().size(), reinterpret_cast<char*>(wave.samples.data()));
    return wave;
}

std::string_view Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Waveform::Seconds() const {
    return double(samples.size()) / channels / kRate;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Waveform::Add(const Waveform& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    // Adds index by index, so both waves need the same number of channels.
    for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Waveform::Scale(double gain) {
    for (float& sample : samples) sample = float(sample * gain);
}

void Waveform::MakeMono() {
    if (channels == 1) return;
    // Works in place because the write at i never overtakes the reads at 2i and 2i + 1.
    for (size_t i = 0; i < samples.size() / 2; ++i) samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
    samples.resize(samples.size() / 2);
    channels = 1;
}

void Waveform::FoldIntoLoop(double seconds) {
    // At least one frame, as a size of 0 would break the modulo below. With a stereo size of 4,
    // sample 9 lands on 1, right on right.
    const size_t size = std::max(1L, std::lround(seconds * kRate)) * channels;
    for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Waveform::TrimSilence() {
    const auto isHeard = [floor = Peak() * GainOf(kSilenceBelowPeak)](float sample) {
        return std::abs(sample) > floor;
    };
    const size_t end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard);
    // Rounds up to a whole frame: in stereo an end of 5 becomes 6. The start below is rounded
    // down, from 3 to 2.
    samples.resize((end + channels - 1) / channels * channels);
    const auto start = std::find_if(samples.begin(), samples.end(), isHeard) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + start / channels * channels);
}

void Waveform::Level(double loudness, double peak) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The smaller gain wins. For an RMS of 0.05, a peak of 0.9 and targets of -20 and -1.5 dB, the
    // gains are 0.1 / 0.05 = 2 and 0.841 / 0.9 = 0.93, so the peak decides. The wave must be
    // neither empty nor silent.
    Scale(std::min(GainOf(loudness) / std::sqrt(energy / samples.size()), GainOf(peak) / Peak()));
}

}  // namespace velmora
