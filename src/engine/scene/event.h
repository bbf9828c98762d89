#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace skarvel {

class DataNode;
class Remap;
struct MethodInfo;

/// A list of calls that data binds: `m_DeathEvent: [Charge.TriggerDead, sprite/Animator.Play Dead]`.
class Event {
public:
    /// Makes the calls in order, on disabled and inactive targets too. Destroyed targets are skipped.
    void Invoke() const;
    bool IsBound() const { return !m_Calls.empty(); }

    friend void ReadValue(const DataNode& node, Event& event);
    friend void AppendValue(const DataNode& node, Event& event);
    friend void RemapValue(const Remap& remap, Event& event);

private:
    struct Call {
        Ref<Tracked> target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<const void> argument;
    };

    static Call Bind(const DataNode& node);

    std::vector<Call> m_Calls;
};

}  // namespace skarvel
