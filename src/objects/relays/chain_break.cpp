/*
 * Passes a chain reaction from object to object. An explosion or a chain message arms the link,
 * OnStep counts the delay down, and Chain messages the running colliders in the radius, which can
 * arm links there in turn. Reset, which also runs on enabling, makes the link ready again.
 */
#include "objects/relays/chain_break.h"

#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {

void ChainBreak::Describe(Schema<ChainBreak>& schema) {
    schema.Field("m_ChainRadius", &ChainBreak::m_ChainRadius)
        .Field("m_ChainDelay", &ChainBreak::m_ChainDelay)
        .Field("m_ChainStartPoint", &ChainBreak::m_ChainStartPoint)
        .Field("m_DoNotChain", &ChainBreak::m_DoNotChain)
        .Field("m_ChainBeginEvent", &ChainBreak::m_ChainBeginEvent)
        .Field("m_ChainEvent", &ChainBreak::m_ChainEvent)
        .MethodWith("ExplodeResponse", &ChainBreak::ExplodeResponse)
        .MethodWith("ChainResponse", &ChainBreak::ChainResponse)
        .Method("Chain", &ChainBreak::Chain)
        .Method("Reset", &ChainBreak::Reset);
}

void ChainBreak::ExplodeResponse(Vec2) {
    Arm();
}

void ChainBreak::ChainResponse(Vec2) {
    if (!m_DoNotChain) Arm();
}

void ChainBreak::Chain() {
    // The flag is set before any message goes out, so a response that comes back to this link
    // finds it spent and ends in Arm.
    if (std::exchange(m_Chained, true)) return;
    for (Collider* collider : ChainCast())
        if (collider->IsRunning()) collider->Owner().SendUp("ChainResponse", collider->Position() - Center());
    m_ChainEvent.Invoke();
}

Snapshot<Collider*> ChainBreak::ChainCast() const {
    return Physics::OverlapCircleAll(Center(), m_ChainRadius);
}

void ChainBreak::Reset() {
    m_Chained = m_ChainedBegin = false;
    m_ChainCount = m_ChainDelay;
}

void ChainBreak::OnStep() {
    // A count that has run out stays at or below 0, so this does not fire again.
    if (!m_ChainedBegin || m_ChainCount <= 0) return;
    m_ChainCount -= Clock::STEP_SECONDS;
    if (m_ChainCount <= 0) Chain();
}

void ChainBreak::Arm() {
    if (m_Chained) return;
    if (!std::exchange(m_ChainedBegin, true) && Owner().IsActive()) m_ChainBeginEvent.Invoke();
    // With a delay of 0 the count starts at 0 and OnStep would return at once, so the chain has to
    // go off here.
    if (Owner().IsActive() && m_ChainCount <= 0) Chain();
}

}  // namespace skarvel
