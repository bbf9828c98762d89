/*
 * Translates physics callbacks into bound events, filtered by layer. CollisionRelay listens either
 * to contacts or to overlaps, as m_IsTrigger decides, and counts contacts so that it can hold back
 * enter events while one lasts or after the first. TriggerEvent is the plain form, with a single
 * event for the start of a contact.
 */
#include "objects/relays/collision_relay.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {

void CollisionRelay::Describe(Schema<CollisionRelay>& schema) {
    schema.Field("m_IsTrigger", &CollisionRelay::m_IsTrigger)
        .Field("m_OnPassThrough", &CollisionRelay::m_OnPassThrough)
        .Field("m_FireOnMultiples", &CollisionRelay::m_FireOnMultiples)
        .Field("m_OnlySpawnOnce", &CollisionRelay::m_OnlySpawnOnce)
        .Field("m_Mask", &CollisionRelay::m_Mask)
        .Field("m_OnEnter", &CollisionRelay::m_OnEnter)
        .Field("m_OnStay", &CollisionRelay::m_OnStay)
        .Field("m_OnExit", &CollisionRelay::m_OnExit)
        .Method("Reset", &CollisionRelay::Reset);
}

// Makes a relay that fires just once ready to fire again.
void CollisionRelay::Reset() {
    m_CollisionCount = 0;
    m_HasSpawned = false;
}

void CollisionRelay::MaskFilter(Layer layer, const Event& event) const {
    if (m_Mask.Has(layer) || m_Mask.IsEmpty()) event.Invoke();
}

void CollisionRelay::OnContactBegin(const Contact& contact) {
    // By default a contact that is not enabled is skipped, since false equals false; with
    // m_OnPassThrough set, an enabled one is skipped instead.
    if (contact.enabled == m_OnPassThrough) return;
    if ((m_OnlySpawnOnce && m_HasSpawned) || (m_CollisionCount > 0 && !m_FireOnMultiples)) return;
    m_HasSpawned = true;
    ++m_CollisionCount;
    if (!m_IsTrigger) MaskFilter(contact.other.GetLayer(), m_OnEnter);
}

// The pass-through, once and multiples settings govern entering alone; stay and exit events answer
// just to the mode and the mask.
void CollisionRelay::OnContactStay(const Contact& contact) {
    if (!m_IsTrigger) MaskFilter(contact.other.GetLayer(), m_OnStay);
}

void CollisionRelay::OnContactEnd(const Contact& contact) {
    if (m_IsTrigger) return;
    // Contacts that OnContactBegin turned away were not counted but still end here, so the count
    // is held at 0 instead of going negative.
    m_CollisionCount = std::max(m_CollisionCount - 1, 0);
    MaskFilter(contact.other.GetLayer(), m_OnExit);
}

void CollisionRelay::OnOverlapBegin(Collider& other) {
    // Overlaps are not counted, so neither the once setting nor the multiples setting limits them.
    if (m_IsTrigger) MaskFilter(other.GetLayer(), m_OnEnter);
}

void CollisionRelay::OnOverlapStay(Collider& other) {
    if (m_IsTrigger) MaskFilter(other.GetLayer(), m_OnStay);
}

void CollisionRelay::OnOverlapEnd(Collider& other) {
    if (m_IsTrigger) MaskFilter(other.GetLayer(), m_OnExit);
}

void TriggerEvent::Describe(Schema<TriggerEvent>& schema) {
    schema.Field("m_CollisionMask", &TriggerEvent::m_CollisionMask).Field("m_EnterEvent", &TriggerEvent::m_EnterEvent);
}

void TriggerEvent::OnContactBegin(const Contact& contact) {
    // Unlike in CollisionRelay, an empty mask gets no special treatment here.
    if (m_CollisionMask.Has(contact.other.GetLayer())) m_EnterEvent.Invoke();
}

}  // namespace skarvel
