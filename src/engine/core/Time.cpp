/*
 * Keeps game time, which `BeginFrame` advances once per frame. The scaled delta also goes into
 * `unstepped`, from which `TakeFixedStep` draws until less than one step is left.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace velmora {
namespace {

// A stall must not throw the game forward.
constexpr float kLongestFrame = 0.1f;

}  // namespace

float Time::Delta() {
    return AppState<Time>().delta;
}

float Time::UnscaledDelta() {
    return AppState<Time>().unscaledDelta;
}

double Time::Elapsed() {
    return AppState<Time>().elapsed;
}

int64_t Time::FrameCount() {
    return AppState<Time>().frame;
}

float Time::Scale() {
    return AppState<Time>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale would run game time backwards; zero stops it while `unscaledDelta` goes on.
    AppState<Time>().scale = std::max(scale, 0.0f);
}

float Time::FixedBlend() {
    // With 0.015 seconds left over after the fixed steps, this is 0.75.
    return static_cast<float>(AppState<Time>().unstepped / kFixedStep);
}

void Time::BeginFrame(float seconds) {
    ++frame;
    // Clamped before scaling, so a stall of one second at scale 2 still adds 0.2 seconds of game
    // time.
    unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * scale;
    elapsed += delta;
    unstepped += delta;
}

bool Time::TakeFixedStep() {
    if (unstepped < kFixedStep) return false;
    unstepped -= kFixedStep;
    return true;
}

}  // namespace velmora
