/*
 * A component's life runs through `Create`, `SyncRunning` and `Finish`, which turn changes of its
 * flags into the virtual calls. Each flag is changed before the call that it leads to, so code
 * that comes back in from such a call sees the new state and does not repeat it. `SyncRunning`
 * works out afresh whether the component should run, and so can be called after any change. Parts
 * and needs are checked against the type's schema.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/running/guard.h"
#include "engine/scene/running/object_tree.h"
#include "engine/scene/running/routines.h"
#include "engine/scene/running/scheduler.h"

namespace skarvel {

void Component::Describe(Schema<Component>& schema) {
    schema.MethodWith("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SyncRunning();
}

void Component::Remove() {
    // A second call, such as one made from `OnDisable` or `OnDestroy` during removal, does
    // nothing.
    if (m_Finishing) return;
    // Comes before any change, so a refusal leaves the component as it was.
    RefuseIfNeeded();
    m_Finishing = true;
    // With `m_Finishing` set this can only stop the component, which puts `OnDisable` ahead of
    // `OnDestroy`.
    SyncRunning();
    Finish();
    auto& siblings = m_Owner->m_Components;
    // Looked up only now, because the calls above may have added or removed siblings.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The pointer is moved out first: erasing a slot that still owned the component would destroy
    // it here, perhaps beneath one of its own methods.
    ObjectTree::Bury(std::move(*self));
    siblings.erase(self);
}

void Component::RefuseIfNeeded() const {
    const auto standsIn = [this](const Need& need) {
        return std::ranges::any_of(m_Owner->m_Components, [&](const std::unique_ptr<Component>& other) {
            return other.get() != this && need.isMetBy(*other);
        });
    };
    // Only needs on the same object count, and siblings that are being removed themselves hold
    // nothing back. With two parts that meet a need, either may go, as the other stands in.
    for (const auto& sibling : m_Owner->m_Components) {
        if (sibling.get() == this || sibling->m_Finishing) continue;
        for (const Need& need : sibling->Type().members().needs)
            if (need.path.empty() && need.isMetBy(*this) && !standsIn(need))
                throw std::logic_error(fmt::format("{} of {} cannot be taken away: {} needs it", m_Type->name,
                                                   m_Owner->Path(), sibling->Type().name));
    }
}

bool Component::Declares(const std::type_info& part, std::string_view path) const {
    return m_Type->members().Declares(part, path);
}

void Component::LacksPart(const std::type_info& part, std::string_view path) const {
    const std::string place = path.empty() ? "its own object" : fmt::format("'{}'", path);
    // `Part` ends here for two reasons, so the declaration is checked again to tell an undeclared
    // part from one that has gone.
    if (!Declares(part, path))
        throw std::logic_error(
            fmt::format("{} reads a {} on {} that its schema does not declare", m_Type->name, ClassName(part), place));
    throw std::logic_error(
        fmt::format("{} of {} lost the {} that it needs on {}", m_Type->name, m_Owner->Path(), ClassName(part), place));
}

RoutineId Component::Start(Routine routine) {
    return PerRun<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    PerRun<Routines>().Stop(routine);
}

void Component::StopAllRoutines() {
    PerRun<Routines>().StopAllOf(*this);
}

void Component::WhenDisabled(void (*undo)(Component&)) {
    if (std::ranges::find(m_Undo, undo) == m_Undo.end()) m_Undo.push_back(undo);
}

void Component::OnFirstFrame() {
    // This body runs when a type does not override the call, and the mark goes on the type, so it
    // holds for all its instances. The three calls below work alike.
    Scheduler::MarkFirstFrameUnused(*m_Type);
}

void Component::OnStep() {
    Scheduler::MarkUnused(*m_Type, Phase::STEP);
}

void Component::OnFrame() {
    Scheduler::MarkUnused(*m_Type, Phase::FRAME);
}

void Component::OnLateFrame() {
    Scheduler::MarkUnused(*m_Type, Phase::LATE_FRAME);
}

void Component::Create() {
    // The exchange stands last, so an inactive object does not use up the one creation.
    if (m_Finishing || !m_Owner->IsActive() || std::exchange(m_Created, true)) return;
    Guard(*this, [this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = m_Created && m_Enabled && !m_Finishing && m_Owner->IsActive();
    // Most callers need not know whether anything changed: an equal state ends here without a
    // call.
    if (std::exchange(m_Running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        PerRun<Scheduler>().Add(*this);
        Guard(*this, [this] { OnEnable(); });
        return;
    }
    Guard(*this, [this] { OnDisable(); });
    for (const auto undo : m_Undo) undo(*this);
    m_Undo.clear();
}

void Component::Finish() {
    m_Finishing = true;
    StopAllRoutines();
    // A component that was never created gets no `OnDestroy`, and clearing the flag keeps it from
    // coming twice.
    if (std::exchange(m_Created, false)) Guard(*this, [this] { OnDestroy(); });
    // What was set up while it was not running, as after switching itself off in `OnEnable`, has had no `OnDisable`.
    for (const auto undo : std::exchange(m_Undo, {})) undo(*this);
    Expire();
}

const Component* CallUnderWay::Into(const Object& object) {
    // Goes from the innermost call outwards and from each caller's object up through its parents.
    // The result is the nearest call running on `object` or on something below it, or null.
    for (const CallUnderWay* call = PerRun<Chain>().innermost; call; call = call->m_Outer)
        for (const Object* place = &call->m_Component.Owner(); place; place = place->Parent())
            if (place == &object) return &call->m_Component;
    return nullptr;
}

void ReportFailure(const Component& component, const std::exception& failure) {
    Log::Error("{} on '{}': {}", component.Type().name, component.Owner().Path(), failure.what());
}

}  // namespace skarvel
