#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Interleaved floating-point samples, in which nothing clips while a sound is put together.
struct Waveform {
    static constexpr int kRate = 44100;

    static Waveform FromBytes(std::string_view bytes, int channels);
    std::string_view Bytes() const;

    double Seconds() const;
    float Peak() const;

    void Add(const Waveform& other);
    void Scale(double gain);
    void MakeMono();

    /// Makes it exactly this long, and lays whatever rang on past the end over the start.
    void FoldIntoLoop(double seconds);
    void TrimSilence();

    /// Brings the RMS to `loudness`, or as near as it gets with no sample above `peak`. Both in dB of full scale.
    void Level(double loudness, double peak);

    int channels = 2;
    std::vector<float> samples;
};

}  // namespace velmora
