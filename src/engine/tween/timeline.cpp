/*
 * Plays changes and sequences along a playhead. Advance and GoTo open a sweep and hand it to Seek,
 * which walks the passes; ShowPass turns the time into an eased share and either applies the
 * change or moves the parts, which are sought in turn with the same sweep. Callbacks may move or
 * kill the outermost timeline midway, so the sweep is checked again after they may have run.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

/// Thirty frames of 1/60 s must reach 0.5 s, however their sum is rounded.
constexpr double SLACK_SECONDS = 1e-5;

// Swings between 0 and 1, so an odd count ends at 1 and an even one back at 0: with 3 flashes, t =
// 0.5 gives 1.5 swings and thus 0.5.
float Flashed(int flashes, float t) {
    const float swings = std::fmod(t * static_cast<float>(flashes), 2.0f);
    return swings <= 1 ? swings : 2 - swings;
}

}  // namespace

Timeline::Timeline(const Component& owner, const Tracked& subject, std::unique_ptr<Change> change, float seconds)
    : m_Owner(&owner), m_Subject(&subject), m_Change(std::move(change)), m_Duration(std::max(seconds, 0.0f)) {}

void Timeline::Insert(double atSeconds, std::shared_ptr<Timeline> part) {
    // An expired handle arrives as null and is ignored.
    if (!part) return;
    part->m_Nested = true;
    // An endless part would make the sequence infinitely long, so it plays once.
    part->m_Settings.loops = std::max(part->m_Settings.loops, 1);
    // Loops and delay are read now; later changes do not move the part. Two seconds looped 3 times
    // with a delay of 0.5, inserted at 1, run from 1.5 to 7.5.
    const double seconds = part->TotalSeconds();
    Add({atSeconds + part->m_Settings.delaySeconds, std::move(part), nullptr}, seconds);
}

void Timeline::Insert(double atSeconds, Tween::Action call) {
    Add({atSeconds, nullptr, std::move(call)}, 0);
}

void Timeline::Add(Part part, double seconds) {
    m_Duration = std::max(m_Duration, part.startSeconds + seconds);
    // Parts that start together keep the order in which they were added.
    const auto later = std::ranges::upper_bound(m_Parts, part.startSeconds + SLACK_SECONDS, {}, &Part::startSeconds);
    m_Parts.insert(later, std::move(part));
}

void Timeline::Postpone(double seconds) {
    for (Part& part : m_Parts) part.startSeconds += seconds;
    m_LastAppendSeconds += seconds;
    m_Duration += seconds;
}

bool Timeline::Touches(const Tracked& target) const {
    return m_Settings.target == &target || std::ranges::any_of(m_Parts, [&target](const Part& part) {
               return part.timeline && part.timeline->Touches(target);
           });
}

double Timeline::TotalSeconds() const {
    return m_Settings.loops < 0 ? std::numeric_limits<double>::infinity() : m_Duration * m_Settings.loops;
}

void Timeline::Advance(double seconds) {
    if (m_Backwards) {
        // Only the current pass is played backwards; from its start the timeline jumps to the very
        // beginning and stops.
        if (Position() <= seconds) return Rewind();
        return Seek(m_Time - seconds, BeginSweep(false));
    }
    // The step must not be negative. What the delay leaves over is played at once: with 0.1 s
    // still to wait, a step of 0.25 moves the playhead by 0.15.
    const double waiting = std::clamp(m_Settings.delaySeconds - m_Waited, 0.0, seconds);
    m_Waited += waiting;
    if (m_Waited + SLACK_SECONDS >= m_Settings.delaySeconds) GoTo(m_Time + seconds - waiting);
}

void Timeline::GoTo(double seconds) {
    m_Waited = m_Settings.delaySeconds;
    // Calls are made only on the way forwards.
    const Sweep sweep = BeginSweep(seconds >= m_Time);
    Seek(seconds, sweep);
    // A callback may have restarted or killed the timeline, in which case it must not be stopped
    // here.
    if (!m_Done || sweep.IsCutShort()) return;

    m_Playing = false;
    if (!m_Settings.keepWhenDone) Kill();
}

void Timeline::Complete() {
    if (m_Settings.loops >= 0) GoTo(TotalSeconds());
}

void Timeline::Rewind() {
    m_Playing = m_Backwards = false;
    m_Waited = 0;
    ReturnToStart(BeginSweep(false));
}

void Timeline::SmoothRewind() {
    // Cuts short a sweep that may be running.
    ++m_SweepSerial;
    m_Playing = m_Backwards = true;
}

void Timeline::Play() {
    // A finished timeline has to be rewound before it can play again.
    m_Playing = !m_Done;
    m_Backwards = false;
}

void Timeline::Kill() {
    // Marked before the callback, so onKill runs once even if it kills again.
    if (std::exchange(m_Killed, true)) return;
    Invoke(m_Settings.onKill);
}

void Timeline::Seek(double seconds, const Sweep& sweep) {
    const bool reachesEnd = seconds + SLACK_SECONDS >= TotalSeconds();
    seconds = reachesEnd ? TotalSeconds() : std::max(seconds, 0.0);

    // A pass that takes no time is made once per update, or an endless one would never return.
    int pass = m_Duration > 0 ? static_cast<int>((seconds + SLACK_SECONDS) / m_Duration) : m_Pass + m_Begun;
    // The end belongs to the last pass: 3 loops of 1 s at 3 s are in pass 2, not 3.
    if (reachesEnd) pass = m_Settings.loops - 1;
    // Earlier passes are reached by replaying from the start.
    if (pass < m_Pass) ReturnToStart(sweep);

    m_Begun = true;
    // Skipped passes are shown to their end so that their calls are made: from 0.8 to 2.3 with a
    // duration of 1, passes 0 and 1 are finished before pass 2 is shown at 0.3.
    while (m_Pass < pass) {
        m_Time = (m_Pass + 1) * m_Duration;
        ShowPass(m_Duration, sweep);
        if (sweep.IsCutShort()) return;
        BeginNextPass(sweep);
    }
    m_Time = seconds;
    // The slack can put the time just before its pass, hence the lower bound of 0.
    ShowPass(reachesEnd ? m_Duration : std::max(Position(), 0.0), sweep);

    if (!sweep.IsCutShort()) Invoke(m_Settings.onUpdate);
    if (sweep.IsCutShort()) return;
    const bool wasDone = std::exchange(m_Done, reachesEnd);
    if (reachesEnd && !wasDone && sweep.makesCalls) Invoke(m_Settings.onComplete);
}

void Timeline::BeginNextPass(const Sweep& sweep) {
    ++m_Pass;
    if (m_Settings.loopType == LoopType::INCREMENTAL) {
        CarryOn();
    } else if (m_Settings.loopType == LoopType::RESTART || m_Pass % 2 == 0) {
        // A YOYO needs this only after coming back, so that its calls are made again. The -1 also
        // undoes parts that start at 0.
        RunPartsBackwards(-1, sweep);
    }
}

void Timeline::ShowPass(double seconds, const Sweep& sweep) {
    const bool returning = m_Settings.loopType == LoopType::YOYO && m_Pass % 2 == 1;
    double share = m_Duration > 0 ? std::min(seconds / m_Duration, 1.0) : 1;
    if (returning) share = 1 - share;
    if (m_Settings.flashes > 0) {
        share = Flashed(m_Settings.flashes, static_cast<float>(share));
    } else if (m_Settings.ease != Ease::LINEAR) {
        share = Eased(m_Settings.ease, static_cast<float>(share));
    }

    if (m_Change) return m_Change->Apply(static_cast<float>(share));
    // The ease of a sequence bends the time of its parts, which can therefore run backwards within
    // a pass.
    const double partsTime = share * m_Duration;
    if (partsTime < m_PartsTime) return RunPartsBackwards(partsTime, sweep);
    RunPartsForwards(partsTime, sweep);
}

void Timeline::RunPartsForwards(double seconds, const Sweep& sweep) {
    m_PartsTime = seconds;
    for (Part& part : m_Parts) {
        if (part.startSeconds > seconds + SLACK_SECONDS || sweep.IsCutShort()) return;
        // Marked even when calls are off, so a silent replay does not leave them to be made later.
        const bool wasBegun = std::exchange(part.begun, true);
        if (!part.timeline) {
            if (!wasBegun && sweep.makesCalls) Invoke(part.call);
        } else if (part.timeline->IsAlive() && !part.timeline->m_Done) {
            part.timeline->Seek(seconds - part.startSeconds, sweep);
        }
    }
}

void Timeline::RunPartsBackwards(double seconds, const Sweep& sweep) {
    m_PartsTime = std::max(seconds, 0.0);
    // In reverse, so that where parts change the same value, the earliest one restores it last.
    for (Part& part : m_Parts | std::views::reverse) {
        if (!part.begun) continue;
        part.begun = part.startSeconds <= seconds;
        if (!part.timeline || !part.timeline->IsAlive()) continue;

        if (!part.begun) {
            // A part that lies ahead again is reset; one that had ended before this time is left
            // as it is.
            part.timeline->ReturnToStart(sweep);
        } else if (seconds - part.startSeconds < part.timeline->TotalSeconds()) {
            part.timeline->Seek(seconds - part.startSeconds, sweep);
        }
    }
}

void Timeline::ReturnToStart(const Sweep& sweep) {
    RunPartsBackwards(-1, sweep);
    // A change that was never shown is left alone, as applying it would fix its start value too
    // early.
    if (m_Change && m_Begun) {
        m_Change->StartOver();
        m_Change->Apply(0);
    }
    m_Time = 0;
    m_Pass = 0;
    m_Begun = m_Done = false;
}

// Readies all parts for another pass without touching the world: a move from 0 to 10 goes on from
// 10 to 20.
void Timeline::CarryOn() {
    if (m_Change) m_Change->CarryOn();
    m_PartsTime = 0;
    for (Part& part : m_Parts) {
        part.begun = false;
        if (!part.timeline) continue;
        part.timeline->m_Pass = 0;
        part.timeline->m_Done = false;
        part.timeline->CarryOn();
    }
}

void Timeline::Invoke(const Tween::Action& action) const {
    if (action && m_Owner) Guard(*m_Owner, action);
}

}  // namespace skarvel
