#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

enum class Phase { STEP, FRAME, LATE_FRAME };

/// Makes the recurring calls on running components, in the order in which they were enabled.
class Scheduler {
public:
    void Add(Component& component);
    void RunFirstFrames();
    /// A component enabled meanwhile joins in from the next phase on.
    void Run(Phase phase);

    static void MarkUnused(const ComponentType& type, Phase phase);
    static void MarkFirstFrameUnused(const ComponentType& type);

    /// What its lists take from the heap.
    std::size_t BytesHeld() const;

private:
    static constexpr int PHASE_COUNT = 3;

    /// Stale once the component has been disabled; enabling it again makes a new entry.
    struct Entry {
        Ref<Component> component;
        int enableCount;
    };

    static bool Wants(const Entry& entry, Phase phase);
    static bool WantsFirstFrame(const Component& component);

    std::vector<Ref<Component>> m_AwaitingFirstFrame;
    std::array<std::vector<Entry>, PHASE_COUNT> m_Entries;
};

}  // namespace skarvel
