/*
 * Keeps the tree of objects and the life of their components. A parent owns its children through
 * `m_Children`, while `m_Parent` is a plain pointer back, so a move or a removal goes through
 * `Detach`, which hands over the ownership. Whether an object is active is stored in it and
 * brought up to date by `SyncActive` after a change of its switch, its parent or its dying state.
 * Component calls may change the tree, so the loops that make them walk a snapshot or recheck an
 * index.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/running/guard.h"
#include "engine/scene/running/object_tree.h"

namespace skarvel {

Object::Object() = default;
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return (parent ? *parent : ObjectTree::Stage()).AddChild(std::move(name));
}

void Object::Describe(Schema<Object>& schema) {
    schema.MethodWith("SetActive", &Object::SetActive)
        .MethodWith("SetLayer", &Object::SetLayer)
        .MethodWith("SetLocalPosition", &Object::SetLocalPosition)
        .MethodWith("SetLocalRotation", &Object::SetLocalRotation)
        .MethodWith("SetLocalScale", &Object::SetLocalScale)
        .Method("Destroy", &Object::Destroy);
}

void Object::Destroy() {
    // `m_Dying` covers the time inside `Doom`, when a component that is being finished may ask for
    // the same destruction again.
    if (IsDestroyed() || m_Dying) return;
    ObjectTree::Bury(Doom());
}

void Object::DestroyAndFree() {
    if (IsDestroyed() || m_Dying) return;
    if (const std::string reason = WhyNotFreeAtOnce(); !reason.empty()) {
        Log::Error("'{}' is freed at the frame's end instead of at once: {}", Path(), reason);
        return Destroy();
    }
    // The pointer owns the subtree until this function returns, so the memory goes only after the
    // last call here.
    const std::unique_ptr<Object> doomed = Doom();
    // A pair names both colliders: the side that stays hears of the end while the other can still be read.
    Physics::EndBrokenPairs();
}

// The order matters. `m_Dying` makes `SyncActive` switch the subtree off while it still has its
// parent. Every component is finished before the first object expires, so that one can still reach
// the others as it ends.
std::unique_ptr<Object> Object::Doom() {
    m_Dying = true;
    SyncActive();
    const Snapshot<Object*> doomed = Subtree();
    for (Object* object : doomed)
        for (Component* component : object->Components()) component->Finish();
    for (Object* object : doomed) object->Expire();
    return Detach();
}

std::string Object::WhyNotFreeAtOnce() const {
    if (const Component* running = CallUnderWay::Into(*this))
        return fmt::format("{} of '{}' in it is being called", running->Type().name, running->Owner().Path());
    if (PerRun<LiveSnapshots>().count > 0)
        return "a walk over a list that may name it, such as a message's, is under way";
    return {};
}

std::string Object::Path() const {
    // `Parent()` is null for a root, although `m_Parent` is not, which keeps the hidden holder's
    // name out of the path.
    return Parent() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Object::SetLayer(Layer layer) {
    if (std::exchange(m_Layer, layer) != layer) NotifyRunning(&Component::OnLayerChanged);
}

void Object::SetActive(bool on) {
    m_SwitchedOn = on;
    SyncActive();
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& holder = parent ? *parent : ObjectTree::Stage();
    if (IsDestroyed() || &holder == m_Parent) return;
    if (holder.IsDestroyed()) ThrowNullRef();
    // Starts at the new holder itself, so passing an object as its own parent is caught too. A
    // cycle would cut the subtree off from the tree and leave it owning itself.
    for (const Object* above = &holder; above; above = above->m_Parent)
        if (above == this) throw std::logic_error("'" + m_Name + "' cannot become a child of itself");

    holder.m_Children.push_back(Detach());
    m_Parent = &holder;
    m_Kept = false;
    // `m_World` still holds the old place here. With no rotation or scaling, an object at (12, 0)
    // moved under a holder at (10, 0) gets the local position (2, 0).
    if (keep == Keep::WORLD_PLACE) m_Local = holder.m_World.Undo(m_World);
    // Components hear of the new parent before the world transform and the active state are
    // brought up to date, so both still have their old values in `OnReparented`.
    if (m_Active)
        for (Object* object : Subtree()) object->NotifyRunning(&Component::OnReparented);
    PlaceInWorld();
    SyncActive();
}

Object& Object::Root() {
    return Parent() ? m_Parent->Root() : *this;
}

Snapshot<Object*> Object::Children() const {
    Snapshot<Object*> children;
    for (const auto& child : m_Children) children.Add(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed: for "Arm/Hand", a second "Arm" is
        // not tried when the first has no "Hand".
        return slash == path.npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Snapshot<Object*> Object::Subtree() {
    Snapshot<Object*> objects;
    const auto collect = [&objects](const auto& self, Object& object) -> void {
        objects.Add(&object);
        for (const auto& child : object.m_Children) self(self, *child);
    };
    collect(collect, *this);
    return objects;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = *m_Components.emplace_back(type.create());
    // Owner, type and id are set before `Create`, which may use them. The reference stays good if
    // `Create` adds more components, since a growing vector moves the pointers and not what they
    // own.
    component.m_Owner = this;
    component.m_Type = &type;
    component.m_InstanceId = ObjectTree::NextInstanceId();
    component.Create();
    component.SyncRunning();
    return component;
}

void Object::Reserve(int children, int components) {
    m_Children.reserve(children);
    m_Components.reserve(components);
}

Snapshot<Component*> Object::Components() const {
    Snapshot<Component*> components;
    for (const auto& component : m_Components) components.Add(component.get());
    return components;
}

Object& Object::AddChild(std::string name) {
    if (IsDestroyed()) ThrowNullRef();
    Object& child = *m_Children.emplace_back(std::make_unique<Object>());
    child.m_Name = std::move(name);
    child.m_Parent = this;
    // The local transform is still the default, so the parent's world transform is already the
    // right one.
    child.m_World = m_World;
    child.m_Active = m_Active;
    return child;
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent, and leaves `m_Parent` null for the caller to set.
    auto& siblings = std::exchange(m_Parent, nullptr)->m_Children;
    // What leaves is most often what came last.
    const auto place = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    // The base of a reverse iterator lies one past its element, hence the step. For B in [A, B,
    // C], `place.base()` is at C and `next(place).base()` at B.
    siblings.erase(std::next(place).base());
    return self;
}

void Object::SyncActive() {
    const bool active = m_SwitchedOn && !m_Dying && m_Parent && m_Parent->m_Active;
    if (active == m_Active) return;
    Snapshot<Component*> affected;
    MarkActive(active, affected);
    // The whole subtree is marked by now, so the first component called already sees the new state
    // everywhere in it.
    if (active) return Wake(affected);
    for (Component* component : affected) {
        component->StopAllRoutines();
        component->SyncRunning();
    }
}

void Object::Wake(const Snapshot<Component*>& components) {
    // Two passes, so that `Create` has been called on all of them before the first one starts to
    // run.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->SyncRunning();
}

void Object::MarkActive(bool active, Snapshot<Component*>& affected) {
    m_Active = active;
    for (const auto& component : m_Components) affected.Add(component.get());
    // A child that is switched off is inactive with all below it whichever way its parent changes,
    // so the walk stops there.
    for (const auto& child : m_Children)
        if (child->m_SwitchedOn && !child->m_Dying) child->MarkActive(active, affected);
}

void Object::NotifyRunning(void (Component::*call)()) {
    // The size is read again at each step because a call may add components and reallocate the
    // vector.
    for (std::size_t index = 0; index < m_Components.size(); ++index)
        if (Component& component = *m_Components[index]; component.IsRunning()) (component.*call)();
}

}  // namespace skarvel
