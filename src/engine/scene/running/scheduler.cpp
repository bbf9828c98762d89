#include "engine/scene/running/scheduler.h"

#include "engine/scene/component_type.h"
#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

unsigned Bit(Phase phase) {
    return 1u << static_cast<int>(phase);
}

}  // namespace

void Scheduler::Add(Component& component) {
    if (!component.m_HadFirstFrame) m_AwaitingFirstFrame.push_back(&component);
    const Entry entry{&component, ++component.m_EnableCount};
    for (int phase = 0; phase < PHASE_COUNT; ++phase)
        if (Wants(entry, Phase{phase})) m_Entries[phase].push_back(entry);
}

void Scheduler::RunFirstFrames() {
    for (std::size_t index = 0; index < m_AwaitingFirstFrame.size(); ++index) {
        Component* component = m_AwaitingFirstFrame[index];
        if (!component || !component->IsRunning() || std::exchange(component->m_HadFirstFrame, true)) continue;
        Guard(*component, [&] { component->OnFirstFrame(); });
    }
    m_AwaitingFirstFrame.clear();
}

void Scheduler::Run(Phase phase) {
    static constexpr std::array CALLS{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto call = CALLS[static_cast<int>(phase)];
    std::vector<Entry>& entries = m_Entries[static_cast<int>(phase)];

    RunFirstFrames();
    const std::size_t count = entries.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Entry entry = entries[index];
        if (!Wants(entry, phase)) continue;
        entries[kept++] = entry;
        Component& component = *entry.component;
        Guard(component, [&] { (component.*call)(); });
    }
    entries.erase(entries.begin() + kept, entries.begin() + count);
}

void Scheduler::MarkUnused(const ComponentType& type, Phase phase) {
    type.unusedPhases |= Bit(phase);
}

bool Scheduler::Wants(const Entry& entry, Phase phase) {
    const Component* component = entry.component;
    return component && component->IsRunning() && component->m_EnableCount == entry.enableCount &&
           (component->Type().unusedPhases & Bit(phase)) == 0;
}

}  // namespace skarvel
