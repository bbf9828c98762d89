#pragma once

#include <chrono>

namespace skarvel {

/// Tells the main loop when logic frames are due, so that there are 60 a second whatever the display does.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds FRAME_TIME{1'000'000'000 / 60};
    /// Frames owed beyond these are dropped: after a stall (a suspended laptop, a dragged window) catching up
    /// would play out blind what the player had no chance to react to.
    static constexpr int MOST_FRAMES_OWED = 12;

    explicit FramePacer(TimePoint start) : m_NextFrame(start) {}

    TimePoint NextFrame() const { return m_NextFrame; }
    /// How many logic frames to run now. They count as run.
    int TakeFramesDue(TimePoint now);

private:
    TimePoint m_NextFrame;
};

}  // namespace skarvel
