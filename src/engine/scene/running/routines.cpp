/*
 * Keeps started routines as tasks and resumes those whose wait is over, in two passes per frame.
 * Stopping or ending a task just clears its owner, and the end-of-frame pass removes such tasks
 * after its loop, when none of them is being run by it.
 */
#include "engine/scene/running/routines.h"

#include "engine/base/clock.h"
#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

/// Keeps a wait such as 0.1 s, which a float cannot hold exactly, from lasting a frame too long.
constexpr double TOLERANCE_SECONDS = 1e-5;

double TimeFor(Wait::Kind kind) {
    return kind == Wait::Kind::SECONDS ? Clock::Now() : Clock::RealNow();
}

}  // namespace

RoutineId Routines::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.Owner().IsActive()) return RoutineId::NONE;
    owner.m_HasRoutines = true;
    const RoutineId id{++m_LastId};
    // The first part runs before Start returns. Tasks are held by pointer, so this reference stays
    // good if the routine starts others and the vector grows.
    Advance(*m_Tasks.emplace_back(new Task{std::move(routine), &owner, id}));
    return id;
}

void Routines::Stop(RoutineId id) {
    for (const auto& task : m_Tasks)
        if (task->id == id) task->owner = nullptr;
}

void Routines::StopAllOf(Component& owner) {
    if (!std::exchange(owner.m_HasRoutines, false)) return;
    for (const auto& task : m_Tasks)
        if (task->owner == &owner) task->owner = nullptr;
}

void Routines::ResumeAfterFrame() {
    ResumeThose(&TimeIsUp);
}

void Routines::ResumeAtEndOfFrame() {
    ResumeThose([](const Task& task) { return task.waitsFor == Wait::Kind::END_OF_FRAME; });
    std::erase_if(m_Tasks, [](const auto& task) { return !task->owner; });
}

void Routines::Advance(Task& task) {
    const Wait* wait = nullptr;
    Guard(*task.owner, [&] { wait = task.routine.Resume(); });
    // Null means that the routine ended or that Guard logged its exception; either way the task is
    // over.
    if (!wait) {
        task.owner = nullptr;
        return;
    }
    task.waitsFor = wait->kind;
    task.wakeTime = TimeFor(wait->kind) + wait->seconds;
    task.waitingSinceFrame = Clock::Frame();
}

bool Routines::TimeIsUp(const Task& task) {
    if (task.waitsFor == Wait::Kind::END_OF_FRAME) return false;
    // The frame test makes a wait of 0 s last until the next frame. With a wake time of 2.1, a
    // clock at 2.099995 is enough.
    return Clock::Frame() > task.waitingSinceFrame && TimeFor(task.waitsFor) + TOLERANCE_SECONDS >= task.wakeTime;
}

void Routines::ResumeThose(bool (*isDue)(const Task&)) {
    // The count is fixed beforehand, so tasks started during the pass wait for a later one. An
    // index stays valid when the vector grows, unlike an iterator.
    for (std::size_t index = 0, count = m_Tasks.size(); index < count; ++index)
        if (Task& task = *m_Tasks[index]; task.owner && isDue(task)) Advance(task);
}

}  // namespace skarvel
