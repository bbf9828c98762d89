/*
 * Keeps world transforms in step with local ones: a setter changes `m_Local`, and `PlaceInWorld`
 * then works out the world transform of the object and its descendants. Setters of world values
 * first convert them into the parent's space.
 */
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace skarvel {
namespace {

const Transform& SpaceOf(const Object* parent) {
    static constexpr Transform WORLD;
    return parent ? parent->World() : WORLD;
}

}  // namespace

void Object::SetLocal(const Transform& local) {
    m_Local = local;
    PlaceInWorld();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(SpaceOf(m_Parent).Undo(position));
}

void Object::SetLocalPosition(Vec2 position) {
    m_Local.position = position;
    PlaceInWorld();
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(SpaceOf(m_Parent).Undo(Transform{.rotation = degrees}).rotation);
}

void Object::SetLocalRotation(float degrees) {
    m_Local.rotation = degrees;
    PlaceInWorld();
}

void Object::SetLocalScale(Vec2 scale) {
    m_Local.scale = scale;
    PlaceInWorld();
}

void Object::SetDepth(float depth) {
    // Depths add up: under a parent at 5, a wanted depth of 3 is stored as -2.
    m_Local.depth = depth - SpaceOf(m_Parent).depth;
    PlaceInWorld();
}

// World transforms are worked out on writing, since they are read far more often and most never change.
void Object::PlaceInWorld() {
    m_World = SpaceOf(m_Parent).Apply(m_Local);
    if (m_Active) NotifyRunning(&Component::OnMoved);
    // Children build on the `m_World` set above, so they come after it; inactive ones are placed
    // too, but not notified.
    for (const auto& child : m_Children) child->PlaceInWorld();
}

}  // namespace skarvel
