#pragma once

#include "engine/physics/physics_material.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace skarvel {

class Body;

/// An area that casts and overlap tests find. It follows its object, is on its object's layer, and belongs to the
/// nearest `Body` at or above it; without one it is fixed scenery. A solid collider stops dynamic bodies; a trigger
/// stops nothing and reports what overlaps it.
class Collider : public Component {
public:
    Layer GetLayer() const { return Owner().GetLayer(); }
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    PhysicsMaterial Material() const { return m_Material; }
    /// Of its centre, in its object's own space.
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);

    /// In the world.
    Rect Bounds() const { return WorldShape().Bounds(); }
    virtual Shape WorldShape() const = 0;
    /// Null for scenery.
    Ref<Body> AttachedBody() const;

protected:
    template <class Subclass>
    static void DescribeShared(Schema<Subclass>& schema) {
        schema.Field("offset", &Collider::m_Offset)
            .Field("trigger", &Collider::m_Trigger)
            .Field("material", &Collider::m_Material)
            .MethodWith("SetTrigger", &Collider::SetTrigger);
    }

    /// Has the queries and the next step take a new look at this collider.
    void MarkChanged();

private:
    friend class Body;
    friend class ColliderIndex;
    friend class OneWayPlatform;
    friend class PairTracker;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }
    void OnReparented() override { MarkChanged(); }
    void OnLayerChanged() override { Rebuild(); }

    virtual Vec2 Bevel() const { return {}; }
    void Rebuild();

    Vec2 m_Offset;
    PhysicsMaterial m_Material;
    bool m_Trigger = false;

    int m_Serial = 0;  ///< New at each enabling, 0 while off. Results and calls come in this order.
    int m_TreeNode = -1;
    Shape m_IndexedShape;
    Ref<Body> m_IndexedBody;
    bool m_IndexIsStale = false;
    bool m_ChangedSinceStep = false;

    b2Fixture* m_Fixture = nullptr;
    Shape m_FixtureShape;  ///< In its body's space.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    Shape WorldShape() const override;

private:
    Vec2 Bevel() const override { return m_Bevel; }

    Vec2 m_Size{16, 16};
    /// What is cut off the two lower corners, so that a body slides over the seams of a floor. Queries ignore it.
    Vec2 m_Bevel;
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    Shape WorldShape() const override;

private:
    float m_Radius = 8;
};

}  // namespace skarvel
