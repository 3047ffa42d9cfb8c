#pragma once

#include <cstdint>

namespace velmora {

/// A small generator that gives the same numbers for the same seed with every compiler and library.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    /// The application's generator, for whatever affects play. Pure decoration uses one of its own, so that
    /// drawing a run does not change it.
    static Random& Shared();

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

private:
    uint64_t state;
};

}  // namespace velmora
