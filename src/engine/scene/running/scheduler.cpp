/*
 * Makes the recurring calls on components from one list per phase. `Add` enters a component under
 * the phases that its type uses, stamped with its enable count. `Run` goes through one list, calls
 * the entries whose stamp still holds and closes the gaps left by the others in the same pass.
 * First frames wait in a separate list, which `Run` empties before every phase.
 */
#include "engine/scene/running/scheduler.h"

#include "engine/base/lists.h"
#include "engine/scene/component_type.h"
#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

constexpr unsigned Bit(Phase phase) {
    return 1u << static_cast<int>(phase);
}

// The bit after the last phase: the phases take 1, 2 and 4, this takes 8. It relies on
// `LATE_FRAME` staying last in the enum.
constexpr unsigned FIRST_FRAME_BIT = Bit(Phase::LATE_FRAME) << 1;

/// More than an ordinary frame enables.
constexpr std::size_t KEPT_ENTRIES = 1024;

}  // namespace

void Scheduler::Add(Component& component) {
    if (WantsFirstFrame(component)) m_AwaitingFirstFrame.push_back(&component);
    const Entry entry{&component, ++component.m_EnableCount};
    for (int phase = 0; phase < PHASE_COUNT; ++phase)
        if (Wants(entry, Phase{phase})) m_Entries[phase].push_back(entry);
}

void Scheduler::RunFirstFrames() {
    // The size is read anew each time, so what a callback adds to this list still gets its first
    // frame in this pass.
    for (std::size_t index = 0; index < m_AwaitingFirstFrame.size(); ++index) {
        Component* component = m_AwaitingFirstFrame[index];
        // The flag is set before the call, so a component listed twice is called once. One that is
        // not running keeps its flag unset, and `Add` can list it again.
        if (!component || !component->IsRunning() || std::exchange(component->m_HadFirstFrame, true)) continue;
        Guard(*component, [&] { component->OnFirstFrame(); });
    }
    m_AwaitingFirstFrame.clear();
    GiveBackExcess(m_AwaitingFirstFrame, KEPT_ENTRIES);
}

void Scheduler::Run(Phase phase) {
    static constexpr std::array CALLS{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto call = CALLS[static_cast<int>(phase)];
    std::vector<Entry>& entries = m_Entries[static_cast<int>(phase)];

    RunFirstFrames();
    const std::size_t count = entries.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, because a call may add entries and so move the vector's storage.
        const Entry entry = entries[index];
        if (!Wants(entry, phase)) continue;
        entries[kept++] = entry;
        Component& component = *entry.component;
        Guard(component, [&] { (component.*call)(); });
    }
    // Only the first `count` entries were looked at. Those added during the calls lie behind them
    // and move up: with three entries, the second stale and one added, slot 2 goes and the new
    // entry takes its place.
    entries.erase(entries.begin() + kept, entries.begin() + count);
    GiveBackExcess(entries, KEPT_ENTRIES);
}

void Scheduler::MarkUnused(const ComponentType& type, Phase phase) {
    type.unusedPhases |= Bit(phase);
}

void Scheduler::MarkFirstFrameUnused(const ComponentType& type) {
    type.unusedPhases |= FIRST_FRAME_BIT;
}

std::size_t Scheduler::BytesHeld() const {
    std::size_t bytes = BytesOf(m_AwaitingFirstFrame);
    for (const std::vector<Entry>& entries : m_Entries) bytes += BytesOf(entries);
    return bytes;
}

bool Scheduler::WantsFirstFrame(const Component& component) {
    return !component.m_HadFirstFrame && (component.Type().unusedPhases & FIRST_FRAME_BIT) == 0;
}

bool Scheduler::Wants(const Entry& entry, Phase phase) {
    const Component* component = entry.component;
    // After a disable and enable, the old entry carries count 1 and the new one 2, so only the new
    // one is called.
    return component && component->IsRunning() && component->m_EnableCount == entry.enableCount &&
           (component->Type().unusedPhases & Bit(phase)) == 0;
}

}  // namespace skarvel
