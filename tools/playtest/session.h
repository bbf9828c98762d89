#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "controls.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "measure/cost_table.h"
#include "measure/measurements.h"
#include "options.h"
#include "watch/film_strip.h"
#include "watch/journal.h"

namespace skarvel {

using Condition = std::function<bool()>;

/// The game while a route plays it, from the first frame to the last and across restarts.
class Session {
public:
    static constexpr float PATIENCE_SECONDS = 30;

    explicit Session(Options options);
    ~Session();

    /// Quits the game if it runs, and starts it on the same saves.
    void Launch();
    void Quit() { m_Engine.reset(); }
    Engine& Game() { return *m_Engine; }
    bool IsBeforeFirstFrame() const { return journal.frames == m_FramesAtLaunch; }

    /// Throws a `RouteFailure` when the game logs an error, or has quit.
    void RunFrames(int count = 1);
    /// Runs frames, calling `eachFrame` before each, and throws a `RouteFailure` when the time runs out.
    void RunUntil(const Condition& condition, const std::function<void()>& eachFrame = {},
                  float limitSeconds = PATIENCE_SECONDS);
    /// Whether `play` would get through without a failure, tried in a copy of the process that leaves this one and
    /// its saves as they are.
    bool WouldHold(const std::function<void()>& play);
    /// One frame down, one up.
    void Press(Control control);
    /// A press, then the rest of one tap's time at `options.taps` a second, so that taps keep a thumb's pace.
    void Tap(Control control);
    float FramesPerTap() const { return Clock::FRAMES_PER_SECOND / options.taps; }
    /// Waits out a person's reaction to what an `until` waited for, at `options.lateSeconds`.
    void React() { RunFrames(static_cast<int>(std::lround(options.lateSeconds * Clock::FRAMES_PER_SECOND))); }

    /// Only a run that draws pays for a GL context.
    void OpenWindow();

    const Options options;
    Journal journal;
    Measurements measurements;
    Controls controls;
    std::vector<FilmStrip> strips;
    /// Tries things in copies of the process. Those cannot share a window, so no picture is taken while it is set.
    std::function<void()> afterFrame;

private:
    void RunFrame();
    FrameCost RunLogic();
    bool ShouldDraw(const FrameCost& cost) const;
    void Draw(FrameCost& cost);

    std::string m_OwnSaveFolder;
    std::optional<CostTable> m_Costs;
    std::optional<Window> m_Window;
    std::optional<Engine> m_Engine;
    int m_FramesAtLaunch = 0;
    float m_TapFramesOwed = 0;  ///< The fraction of a frame that the taps so far have been short of their pace.
    bool m_IsTrialCopy = false;
};

}  // namespace skarvel
