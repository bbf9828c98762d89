/*
 * Runs each record of m_Sequences as a looping tween that invokes the record's event. A start goes
 * through Begin to BeginAfterDelay, which waits out the delay and adds a tween to the record's
 * m_Runs; pausing and stopping work on that list. Routines and tweens hold references to their
 * record, so m_Sequences must not be resized while one of them is pending.
 */
#include "objects/timelines/timed_sequence.h"

#include <ranges>

#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void TimedSequence::TimedSequenceObject::Describe(Schema<TimedSequenceObject>& schema) {
    schema.Field("m_SequenceName", &TimedSequenceObject::m_SequenceName)
        .Field("m_PlayOnAwake", &TimedSequenceObject::m_PlayOnAwake)
        .Field("m_DelayedStart", &TimedSequenceObject::m_DelayedStart)
        .Field("m_Frequency", &TimedSequenceObject::m_Frequency)
        .Field("m_LoopCount", &TimedSequenceObject::m_LoopCount)
        .Field("m_WaitForLoop", &TimedSequenceObject::m_WaitForLoop)
        .Field("m_OnlyWhenPlayerInRoom", &TimedSequenceObject::m_OnlyWhenPlayerInRoom)
        .Field("m_Event", &TimedSequenceObject::m_Event);
}

void TimedSequence::Describe(Schema<TimedSequence>& schema) {
    schema.Field("m_Sequences", &TimedSequence::m_Sequences)
        .Field("m_TileData", &TimedSequence::m_TileData)
        .MethodWith("StartSequence", &TimedSequence::StartSequence)
        .Method("StartSequenceAll", &TimedSequence::StartSequenceAll)
        .MethodWith("Stop", &TimedSequence::Stop)
        .Method("StopAll", &TimedSequence::StopAll)
        .MethodWith("Pause", &TimedSequence::Pause)
        .Method("PauseAll", &TimedSequence::PauseAll)
        .MethodWith("UnPause", &TimedSequence::UnPause)
        .Method("UnPauseAll", &TimedSequence::UnPauseAll);
}

// The view is lazy and refers to id, so it must be used up while id lives. Records may share a
// name; if none matches, the callers do nothing. The deduced return type needs this definition
// ahead of its callers.
auto TimedSequence::Named(const std::string& id) {
    return m_Sequences | std::views::filter([&id](const auto& loop) { return loop.m_SequenceName == id; });
}

void TimedSequence::StartSequence(const std::string& id) {
    for (TimedSequenceObject& loop : Named(id)) Begin(loop);
}

void TimedSequence::StartSequenceAll() {
    for (TimedSequenceObject& loop : m_Sequences) Begin(loop);
}

void TimedSequence::Stop(const std::string& id) {
    for (TimedSequenceObject& loop : Named(id)) End(loop);
}

void TimedSequence::StopAll() {
    for (TimedSequenceObject& loop : m_Sequences) End(loop);
}

void TimedSequence::Pause(const std::string& id) {
    for (const TimedSequenceObject& loop : Named(id)) TogglePause(loop, true);
}

void TimedSequence::PauseAll() {
    for (const TimedSequenceObject& loop : m_Sequences) TogglePause(loop, true);
}

void TimedSequence::UnPause(const std::string& id) {
    for (const TimedSequenceObject& loop : Named(id)) TogglePause(loop, false);
}

void TimedSequence::UnPauseAll() {
    for (const TimedSequenceObject& loop : m_Sequences) TogglePause(loop, false);
}

void TimedSequence::TogglePause(const TimedSequenceObject& loop, bool paused) {
    for (const Tween& run : loop.m_Runs) paused ? run.Pause() : run.Play();
}

// m_Started stays true after a finite loop count has run out, so only End lets a record start by
// itself again.
void TimedSequence::OnFrame() {
    for (TimedSequenceObject& loop : m_Sequences)
        if (loop.m_PlayOnAwake && !loop.m_Started) Begin(loop);
}

void TimedSequence::Begin(TimedSequenceObject& loop) {
    loop.m_Started = true;
    Start(BeginAfterDelay(loop, loop.m_Stops));
}

Routine TimedSequence::BeginAfterDelay(TimedSequenceObject& loop, int stops) {
    co_await Seconds(loop.m_DelayedStart);
    // A stop raises the count. A start made at 0 and stopped in its delay finds 1 here and ends,
    // while one made after that stop carries 1 and goes on.
    if (loop.m_Stops != stops) co_return;
    const Tween firing = NewSequence().KeepWhenDone().Loops(loop.m_LoopCount).Call([this, &loop] { Fire(loop); });
    // Keeps repeated starts from piling up dead handles.
    std::erase_if(loop.m_Runs, [](const Tween& run) { return !run.IsAlive(); });
    // With a delay of 1 and a frequency of 2, firings come at 1, 3 and 5 seconds, or at 3, 5 and 7
    // with m_WaitForLoop.
    loop.m_Runs.push_back(loop.m_WaitForLoop ? firing.WaitFirst(loop.m_Frequency) : firing.Wait(loop.m_Frequency));
}

void TimedSequence::End(TimedSequenceObject& loop) {
    ++loop.m_Stops;
    for (const Tween& run : loop.m_Runs) run.Kill();
    loop.m_Runs.clear();
    loop.m_Started = false;
}

void TimedSequence::Fire(const TimedSequenceObject& loop) const {
    // A firing skipped here still uses up one of the loops. Without tile data, a record tied to
    // the room does not fire.
    if (!loop.m_OnlyWhenPlayerInRoom || (m_TileData && m_TileData->IsInCurrentRoom())) loop.m_Event.Invoke();
}

}  // namespace skarvel
