/*
 * Finds colliders by area with a Box2D tree and keeps track of which ones have altered.
 * `MarkChanged` only lists a collider; `Refresh` brings shapes, bodies and tree nodes up to date
 * when the next query needs them. A query first gathers candidates from the tree through `Search`,
 * then tests their exact shapes. A second list collects the changes of a whole step until
 * `ForgetChanges` empties it.
 */
#include "engine/physics/solver/collider_index.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/physics/collision_rules.h"
#include "engine/physics/solver/metres.h"

namespace skarvel {
namespace {

/// Keeps the area of an endless cast within what a float can hold.
constexpr float MAX_CAST_UNITS = 1e6f;

/// More than an ordinary step moves.
constexpr std::size_t KEPT_COLLIDERS = 1024;

template <class Visit>
struct TreeVisitor {
    Visit visit;

    bool QueryCallback(int node) {
        // Going on is what true means to the tree; false would end the query at the first node.
        visit(node);
        return true;
    }
};

// The box's bounds, stretched only towards the travel: bounds from (-1, -1) to (1, 1) with a
// travel of (-5, 3) become (-6, -1) to (1, 4).
Rect SweptArea(const Shape& box, Vec2 travel) {
    const Rect start = box.Bounds();
    return {start.min + Vec2{std::min(travel.x, 0.0f), std::min(travel.y, 0.0f)},
            start.max + Vec2{std::max(travel.x, 0.0f), std::max(travel.y, 0.0f)}};
}

}  // namespace

// Visits more than the exact matches, because the tree compares enlarged bounding boxes. Callers
// must test the shape themselves, and `visit` must not alter the tree.
template <class Visit>
void ColliderIndex::Search(const Rect& area, LayerMask mask, Visit visit) {
    const auto visitNode = [&](int node) {
        Collider& collider = *static_cast<Collider*>(m_Tree.GetUserData(node));
        if (mask.Has(collider.GetLayer())) visit(collider);
    };
    TreeVisitor<decltype(visitNode)> visitor{visitNode};
    m_Tree.Query(&visitor, ToMetres(area));
}

void ColliderIndex::Add(Collider& collider) {
    collider.m_Serial = ++m_LastSerial;
    MarkChanged(collider);
}

// Entries in the two lists may stay behind; their readers skip a collider whose serial is 0.
void ColliderIndex::Remove(Collider& collider) {
    if (collider.m_TreeNode != b2_nullNode) m_Tree.DestroyProxy(collider.m_TreeNode);
    collider.m_TreeNode = b2_nullNode;
    collider.m_Serial = 0;
}

void ColliderIndex::MarkChanged(Collider& collider) {
    // Each list has its own flag, since a query between two steps empties `m_Stale` while
    // `m_Changed` must last until the step is done.
    if (!std::exchange(collider.m_IndexIsStale, true)) m_Stale.emplace_back(&collider);
    if (!std::exchange(collider.m_ChangedSinceStep, true)) m_Changed.emplace_back(&collider);
}

void ColliderIndex::Refresh() {
    for (Collider* collider : m_Stale) {
        if (!collider) continue;
        // Cleared even for a collider that is off, or it could not be listed again once it is
        // enabled.
        collider->m_IndexIsStale = false;
        if (collider->m_Serial == 0) continue;
        collider->m_IndexedShape = collider->WorldShape();
        collider->m_IndexedBody = collider->AttachedBody();
        const b2AABB bounds = ToMetres(collider->m_IndexedShape.Bounds());
        if (collider->m_TreeNode == b2_nullNode)
            collider->m_TreeNode = m_Tree.CreateProxy(bounds, collider);
        else
            m_Tree.MoveProxy(collider->m_TreeNode, bounds, {0, 0});
    }
    m_Stale.clear();
    GiveBackExcess(m_Stale, KEPT_COLLIDERS);
}

Hit ColliderIndex::Cast(const Shape& box, Vec2 direction, float distance, LayerMask mask) {
    Refresh();
    // An endless distance times a direction component of 0 would not be a number.
    distance = std::min(distance, MAX_CAST_UNITS);
    Hit nearest;
    // Of two hits at one distance, the one nearer to the box's middle wins: the tile under it, not the one beside.
    const auto rank = [&](const Hit& hit) {
        // For hits at equal distance with points (0, -8) and (8, -8) from the middle, 64 beats
        // 128. The serial settles what is still equal, so the tree's order never decides.
        return std::tuple(hit.distance, DistanceSquared(hit.point, box.center), hit.collider->m_Serial);
    };
    Search(SweptArea(box, direction * distance), mask, [&](Collider& collider) {
        const auto impact = Sweep(box, direction, distance, collider.m_IndexedShape);
        if (!impact) return;
        const Hit hit{&collider, impact->point, impact->normal, impact->distance};
        if (!nearest || rank(hit) < rank(nearest)) nearest = hit;
    });
    return nearest;
}

Snapshot<Collider*> ColliderIndex::Overlapping(const Shape& shape, LayerMask mask) {
    Refresh();
    Snapshot<Collider*> found;
    Search(shape.Bounds(), mask, [&](Collider& collider) {
        if (Overlap(shape, collider.m_IndexedShape)) found.Add(&collider);
    });
    // The tree reports in an order of its own; sorting by serial restores the order of enabling.
    std::ranges::sort(found, {}, &Collider::m_Serial);
    return found;
}

// `report` must not mark colliders as changed, as that could grow `m_Changed` during the loop. If
// both sides of a pair have changed, it is reported twice, once from each side.
void ColliderIndex::ForEachChangedOverlap(void (*report)(Collider&, Collider&)) {
    Refresh();
    const CollisionRules& rules = PerRun<CollisionRules>();
    for (Collider* changed : m_Changed) {
        if (!changed || changed->m_Serial == 0) continue;
        const Shape& shape = changed->m_IndexedShape;
        Search(shape.Bounds(), rules.LayersMeeting(changed->GetLayer()), [&](Collider& other) {
            if (!changed->IsTrigger() && !other.IsTrigger()) return;
            // This also leaves out the collider itself, and two pieces of scenery, whose bodies
            // are both null.
            if (changed->m_IndexedBody.Get() == other.m_IndexedBody.Get()) return;
            if (Overlap(shape, other.m_IndexedShape)) report(*changed, other);
        });
    }
}

void ColliderIndex::ForgetChanges() {
    // The flags must fall together with the list, or `MarkChanged` would take these colliders for
    // listed and leave them out.
    for (Collider* collider : m_Changed)
        if (collider) collider->m_ChangedSinceStep = false;
    m_Changed.clear();
    GiveBackExcess(m_Changed, KEPT_COLLIDERS);
}

}  // namespace skarvel
