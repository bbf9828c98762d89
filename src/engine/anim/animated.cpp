#include "engine/anim/animated.h"

#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

struct AwakeEntry {
    Ref<Component> component;
    Animated* animated;
};

struct AwakeList : std::vector<AwakeEntry> {};

}  // namespace

void Animated::Wake(Component& self) {
    if (!std::exchange(m_Awake, true)) PerRun<AwakeList>().push_back({&self, this});
}

void Animated::RunFrame() {
    // Whatever an animation's event wakes joins the end of the list and is shown in this same frame.
    AwakeList& list = PerRun<AwakeList>();
    size_t kept = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        const AwakeEntry entry = list[index];
        if (!entry.component) continue;

        bool staysAwake = entry.component->IsRunning();
        if (staysAwake) Guard(*entry.component, [&] { staysAwake = entry.animated->Advance(); });
        entry.animated->m_Awake = staysAwake;
        if (staysAwake) list[kept++] = entry;
    }
    list.resize(kept);
}

}  // namespace skarvel
