/*
 * Turns a collider's settings and its object's transform into a world shape and reports
 * alterations to `ColliderIndex`. Enabling adds the collider there; disabling takes away both its
 * fixture and its entry. A move or a new size only marks it, while a new trigger setting or layer
 * goes through `Rebuild`, which drops the fixture first.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/solver/collider_index.h"
#include "engine/physics/solver/solver.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Collider::SetTrigger(bool trigger) {
    m_Trigger = trigger;
    Rebuild();
}

void Collider::SetOffset(Vec2 offset) {
    m_Offset = offset;
    MarkChanged();
}

Ref<Body> Collider::AttachedBody() const {
    // A disabled body is passed over, and the search goes on above it.
    for (const Object* object = &Owner(); object; object = object->Parent())
        if (const Ref<Body> body = object->Get<Body>(); body && body->IsEnabled()) return body;
    return nullptr;
}

void Collider::MarkChanged() {
    // While the collider is off there is nothing to update, and `OnEnable` marks it anyway.
    if (m_Serial != 0) PerRun<ColliderIndex>().MarkChanged(*this);
}

void Collider::OnEnable() {
    PerRun<ColliderIndex>().Add(*this);
}

void Collider::OnDisable() {
    PerRun<Solver>().RemoveFixture(*this);
    PerRun<ColliderIndex>().Remove(*this);
}

void Collider::Rebuild() {
    if (m_Fixture) PerRun<Solver>().RemoveFixture(*this);
    MarkChanged();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    DescribeShared(schema);
    schema.Field("size", &BoxCollider::m_Size).Field("bevel", &BoxCollider::m_Bevel);
}

void BoxCollider::SetSize(Vec2 size) {
    m_Size = size;
    MarkChanged();
}

Shape BoxCollider::WorldShape() const {
    const Transform& world = Owner().World();
    // A mirrored scale is fine, as `Shape::Box` drops the signs: size (16, 16) at scale (-2, 1)
    // gives half sizes of 16 and 8.
    return Shape::Box(world.Apply(Offset()), m_Size * world.scale, world.rotation);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    DescribeShared(schema);
    schema.Field("radius", &CircleCollider::m_Radius);
}

Shape CircleCollider::WorldShape() const {
    const Transform& world = Owner().World();
    // The shape has to stay a circle, so the larger scale counts: radius 8 at scale (-2, 1)
    // becomes 16.
    return Shape::Circle(world.Apply(Offset()), m_Radius * std::max(std::abs(world.scale.x), std::abs(world.scale.y)));
}

}  // namespace skarvel
