#pragma once

#include <cstdint>

namespace velmora {

/// The frame loop's own time. It stands still in the background; the wall clock belongs to `platform/`.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Seconds of game time in this frame: real time times the time scale.
    static float Delta();
    static float UnscaledDelta();
    /// Seconds of game time since the start.
    static double Elapsed();
    static int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);

    /// How far the frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedBlend();

private:
    friend class Application;

    void BeginFrame(float seconds);
    /// Uses up one fixed step, if one is due.
    bool TakeFixedStep();

    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double unstepped = 0;
    int64_t frame = 0;
};

}  // namespace velmora
