#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Turns its object's contacts, or else its overlaps, into bound events.
class CollisionRelay : public Component {
public:
    static void Describe(Schema<CollisionRelay>& schema);

    void Reset();
    /// Fires the event for a layer of the mask. An empty mask lets every layer through.
    void MaskFilter(Layer layer, const Event& event) const;

private:
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapStay(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    bool m_IsTrigger = false;
    bool m_OnPassThrough = false;   ///< Counts what passes through a one-way platform, instead of what lands on it.
    bool m_FireOnMultiples = true;  ///< A new contact fires while others last.
    bool m_OnlySpawnOnce = false;
    LayerMask m_Mask;
    Event m_OnEnter;
    Event m_OnStay;
    Event m_OnExit;

    int m_CollisionCount = 0;
    bool m_HasSpawned = false;
};

/// Fires when something on one of some layers runs into its object.
class TriggerEvent : public Component {
public:
    static void Describe(Schema<TriggerEvent>& schema);

private:
    void OnContactBegin(const Contact& contact) override;

    LayerMask m_CollisionMask;
    Event m_EnterEvent;
};

}  // namespace skarvel
