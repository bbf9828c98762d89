#pragma once

#include "engine/base/snapshot.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace skarvel {

/// What a cast met first. It is false when that was nothing.
struct Hit {
    Collider* collider = nullptr;
    Vec2 point = {};   ///< On the collider's surface.
    Vec2 normal = {};  ///< Of that surface.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// Questions to the world of colliders. They see every running collider, triggers too, where its object is right
/// now, and go by the mask alone, not by the table of layers. Lists come in the order the colliders were enabled.
class Physics {
public:
    // A cast ignores a collider that it starts in. A direction may have any length but 0.
    static Hit CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::ALL);
    static Hit CastLine(Vec2 from, Vec2 to, LayerMask mask = LayerMask::ALL);
    static Hit CastBox(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask = LayerMask::ALL);

    // The first collider that overlaps, or null. One that only touches a box or a circle does not count.
    static Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::ALL);
    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::ALL);
    static Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask = LayerMask::ALL);

    static Snapshot<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::ALL);
    static Snapshot<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::ALL);
    static Snapshot<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask = LayerMask::ALL);

    /// For the engine's loop: moves the bodies by one step, then delivers contacts and overlaps.
    static void Step();
    /// For the engine, before destroyed objects are freed: ends the contacts and overlaps of the colliders that have
    /// been switched off or destroyed.
    static void EndBrokenPairs();
};

}  // namespace skarvel
