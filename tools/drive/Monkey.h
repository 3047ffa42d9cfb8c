#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "drive/Command.h"

namespace velmora {

/// Plays as a toddler would: taps whatever answers a tap, taps anywhere, drags, presses back and sends the game to the
/// background, all drawn from its own generator, so that the same seed on the same save does the same again. After
/// each of them it checks what must always hold, and stops at the first that does not.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : session(session), seed(seed), random(seed) {}

    /// Plays for `seconds` of game time. At a fault, throws a `CommandError` that says what went wrong, with where it
    /// happened in `answer["where"]`.
    void Run(double seconds, Json& answer);

private:
    void Act();
    void Check(double passed);
    [[noreturn]] void Fail(const std::string& what);

    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }
    void Did(std::string action);

    Session& session;
    const uint64_t seed;
    std::mt19937_64 random;
    Json* answer = nullptr;
    int errorsBefore = 0;
    double played = 0;
    /// The frame since which nothing could be tapped and nothing was going on.
    std::optional<int64_t> stillSince;
    /// Game time that the running level has been playing.
    double levelFor = 0;
    /// Levels that came to be played.
    int levels = 0;
    std::map<std::string, int, std::less<>> counts;
    /// The last few actions, to tell what led to a fault.
    std::deque<std::string> lately;
};

}  // namespace velmora
