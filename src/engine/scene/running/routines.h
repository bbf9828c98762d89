#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

/// Runs the routines that components have started, in the order they were started.
class Routines {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(Component& owner);

    void ResumeAfterFrame();
    void ResumeAtEndOfFrame();

private:
    struct Task {
        Routine routine;
        Component* owner;  ///< Null once the task has ended. It stays listed meanwhile, as it may be the one running.
        RoutineId id;
        Wait::Kind waitsFor = Wait::Kind::REAL_SECONDS;
        double wakeTime = 0;
        std::int64_t waitingSinceFrame = 0;
    };

    static void Advance(Task& task);
    static bool TimeIsUp(const Task& task);
    void ResumeThose(bool (*isDue)(const Task&));

    std::vector<std::unique_ptr<Task>> m_Tasks;
    int m_LastId = 0;
};

}  // namespace skarvel
