/*
 * Tracks the colliders inside a trigger and answers whether there are any. After a reset it
 * ignores arrivals and departures until Contact has been called a set number of times.
 */
#include "objects/switches/on_trigger_helper.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace skarvel {

void OnTriggerHelper::Describe(Schema<OnTriggerHelper>& schema) {
    schema.Method("Reset", &OnTriggerHelper::Reset);
}

bool OnTriggerHelper::Contact() {
    if (m_WaitReset == 0) return !m_Contacts.empty();
    // The wait is measured in calls, not time: after a reset five calls return false, and the
    // sixth looks at the list.
    --m_WaitReset;
    return false;
}

void OnTriggerHelper::Reset() {
    m_Contacts.clear();
    m_WaitReset = RESET_DELAY;
}

bool OnTriggerHelper::Ignores(const Collider& other) const {
    // A turret's field of sparks has no weight.
    return m_WaitReset > 0 || other.Owner().Name() == "electric hit collider";
}

void OnTriggerHelper::OnOverlapBegin(Collider& other) {
    if (!Ignores(other)) m_Contacts.emplace_back(&other);
}

void OnTriggerHelper::OnOverlapEnd(Collider& other) {
    if (!Ignores(other)) std::erase(m_Contacts, &other);
}

void OnTriggerHelper::OnFrame() {
    // Destroyed or inactive objects are dropped here, so the list does not depend on an overlap
    // end for them.
    std::erase_if(m_Contacts, [](const Ref<Collider>& contact) { return !contact || !contact->Owner().IsActive(); });
}

}  // namespace skarvel
