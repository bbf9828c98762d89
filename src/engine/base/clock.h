#pragma once

#include <cstdint>

namespace skarvel {

/// The game's time, in seconds. It is counted in frames and never read from the wall, so a run can be repeated.
/// "Real" time is the one that ignores the time scale.
class Clock {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;  ///< Of real time.
    static constexpr float STEP_SECONDS = FRAME_SECONDS;              ///< A physics step, of scaled time.

    /// How much scaled time this frame covers.
    static float Delta();
    static double Now();
    static double RealNow();
    static double SinceSceneLoad();
    static std::int64_t Frame();

    /// 0 stops scaled time and physics. A change counts from the next frame.
    static void SetScale(float scale);
    static float Scale();

    /// For the engine's loop. Gives the number of physics steps that the new frame holds.
    static int BeginFrame();
    static void MarkSceneLoad();
};

}  // namespace skarvel
