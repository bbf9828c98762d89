#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "engine/physics/physics.h"

namespace skarvel {

/// Knows where every running collider is, and which of them have changed. Only those cost anything in a step.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);

    Hit Cast(const Shape& box, Vec2 direction, float distance, LayerMask mask);
    Snapshot<Collider*> Overlapping(const Shape& shape, LayerMask mask);

    /// The colliders that were added, moved or reshaped since `ForgetChanges`.
    const std::vector<Ref<Collider>>& Changed() const { return m_Changed; }
    /// Reports the overlaps that a changed collider has a part in, some of them twice. Two colliders count when their
    /// layers meet, either is a trigger, and they belong to different bodies or to a body and the scenery.
    void ForEachChangedOverlap(void (*report)(Collider&, Collider&));
    void ForgetChanges();

private:
    void Refresh();
    template <class Visit>
    void Search(const Rect& area, LayerMask mask, Visit visit);

    b2DynamicTree m_Tree;
    std::vector<Ref<Collider>> m_Stale;
    std::vector<Ref<Collider>> m_Changed;
    int m_LastSerial = 0;
};

}  // namespace skarvel
