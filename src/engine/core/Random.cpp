/*
 * Turns a 64-bit counter into well-mixed numbers; both ranges draw from `Next`, so each draw moves
 * the sequence on by one.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

namespace velmora {

Random& Random::Shared() {
    return AppState<Random>();
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span from the lowest to the highest `int` does not fit in an
    // `int`.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

}  // namespace velmora
