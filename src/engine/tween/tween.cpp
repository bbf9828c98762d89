/*
 * Gives game code a handle to a timeline without keeping it alive. Nearly all methods go through
 * With, which skips the operation if the timeline is dead and returns a handle either way, so
 * chains need no checks. Building methods fill in settings or parts, and the rest move the
 * playhead or read it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/timeline.h"

namespace skarvel {

// The operation runs at once and at most once, so lambdas may capture arguments by reference and
// move from them. The local pointer keeps the timeline in memory until it returns.
template <class Operation>
Tween Tween::With(Operation operation) const {
    // A callback run by the operation may overwrite this handle, so only the copy is used from here on.
    const std::shared_ptr<Timeline> timeline = m_Timeline.lock();
    if (timeline && timeline->IsAlive()) operation(*timeline);
    return Tween(timeline);
}

Tween Tween::Id(std::string_view id) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.id = id; });
}

Tween Tween::Target(const Tracked& target) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.target = &target; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.unscaled = unscaled; });
}

Tween Tween::Stepped() const {
    return With([](Timeline& timeline) { timeline.m_Settings.stepped = true; });
}

Tween Tween::Easing(Ease ease) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.ease = ease; });
}

// With a count above 0, flashes replace the ease.
Tween Tween::Flashes(int count) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.flashes = count; });
}

// A negative count loops without end; 0 counts as 1. Set this before the tween joins a sequence,
// which reads its length on insertion.
Tween Tween::Loops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        timeline.m_Settings.loops = count == 0 ? 1 : count;
        timeline.m_Settings.loopType = type;
    });
}

// In a sequence the delay becomes part of the start time, so it too must be set before insertion.
Tween Tween::Delay(float seconds) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.delaySeconds = seconds; });
}

// Without this, reaching the end kills the tween, and a later Rewind or Restart does nothing.
Tween Tween::KeepWhenDone() const {
    return With([](Timeline& timeline) { timeline.m_Settings.keepWhenDone = true; });
}

// Replaces an earlier action, as do the two below.
Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
    return With([&](Timeline& timeline) { timeline.m_Settings.onKill = std::move(action); });
}

// Moves the append point to the end, then joins there. After parts of 2 s and 1 s are appended, a
// 3 s part joined next also starts at 2, and the following append starts at 5.
Tween Tween::Append(Tween part) const {
    return With([](Timeline& timeline) { timeline.m_LastAppendSeconds = timeline.Duration(); }).Join(std::move(part));
}

Tween Tween::Join(Tween part) const {
    return With([&](Timeline& timeline) { timeline.Insert(timeline.m_LastAppendSeconds, part.m_Timeline.lock()); });
}

Tween Tween::Insert(float atSeconds, Tween part) const {
    return With([&](Timeline& timeline) { timeline.Insert(atSeconds, part.m_Timeline.lock()); });
}

// Adds empty time at the end. The append point stays, so Join still lines up with the last
// appended part.
Tween Tween::Wait(float seconds) const {
    return With([&](Timeline& timeline) { timeline.Lengthen(std::max(seconds, 0.0f)); });
}

// Shifts the append point along with the parts, so later joins still fit.
Tween Tween::WaitFirst(float seconds) const {
    return With([&](Timeline& timeline) { timeline.Postpone(std::max(seconds, 0.0f)); });
}

// Takes no time and leaves the append point alone.
Tween Tween::Call(Action action) const {
    return With([&](Timeline& timeline) { timeline.Insert(timeline.Duration(), std::move(action)); });
}

// A time beyond the end lengthens the sequence.
Tween Tween::CallAt(float atSeconds, Action action) const {
    return With([&](Timeline& timeline) { timeline.Insert(atSeconds, std::move(action)); });
}

Tween Tween::Play() const {
    return With([](Timeline& timeline) { timeline.Play(); });
}

Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.Pause(); });
}

void Tween::TogglePause() const {
    IsPlaying() ? Pause() : Play();
}

void Tween::Rewind() const {
    With([](Timeline& timeline) { timeline.Rewind(); });
}

void Tween::SmoothRewind() const {
    With([](Timeline& timeline) { timeline.SmoothRewind(); });
}

// Rewinding comes first, because it stops playback and clears the finished state that would keep
// Play from starting. The delay is waited out again.
void Tween::Restart() const {
    With([](Timeline& timeline) { timeline.Rewind(); }).Play();
}

// Skips any delay that is left. Reaching the end finishes the tween as playing would.
Tween Tween::GoTo(float seconds) const {
    return With([&](Timeline& timeline) { timeline.GoTo(seconds); });
}

// Has no effect on an endless tween.
void Tween::Complete() const {
    With([](Timeline& timeline) { timeline.Complete(); });
}

// Leaves values where they are.
void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsAlive() const {
    const auto timeline = m_Timeline.lock();
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && m_Timeline.lock()->IsPlaying();
}

// The length of one pass, without loops or delay; 0 once dead.
float Tween::Duration() const {
    return IsAlive() ? static_cast<float>(m_Timeline.lock()->Duration()) : 0;
}

// Counted from the start of the current pass.
float Tween::Position() const {
    return IsAlive() ? static_cast<float>(m_Timeline.lock()->Position()) : 0;
}

}  // namespace skarvel
