/*
 * Reuses instances by deactivating them and lending them out again. The static functions look up
 * the template's pool in a per-run table, and `Spawn` takes a parked instance or instantiates a
 * new one. A new instance gets a `PoolMember`, through which `Despawn` finds the way back without
 * the template.
 */
#include "core/pool/simple_pool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component_type.h"

namespace skarvel {
namespace {

struct PoolTable {
    std::vector<std::shared_ptr<SimplePool::Pool>> pools;
};

}  // namespace

SimplePool::Pool::Pool(Template source, int capacity) : m_Template(source) {
    // This reserves room and makes no instance; a negative capacity counts as 0, since `reserve`
    // takes an unsigned size.
    inactive.reserve(std::max(capacity, 0));
}

Object& SimplePool::Pool::Spawn(Vec2 position, float rotation) {
    Object* instance = PopParked();
    if (instance) {
        instance->SetPosition(position);
        instance->SetRotation(rotation);
    } else {
        instance = &m_Template.Instantiate(position, rotation);
        instance->SetName(fmt::format("{} ({})", m_Template.Name(), nextId++));
        instance->Add<PoolMember>().myPool = shared_from_this();
    }
    instance->SetActive(true);
    ++total;
    return *instance;
}

void SimplePool::Pool::Despawn(Object& instance) {
    // Parking an instance twice would let two later spawns hand out the same object.
    if (!instance.IsActive()) return;
    instance.SetActive(false);
    inactive.push_back(&instance);
    total = std::max(total - 1, 0);
}

Object* SimplePool::Pool::PopParked() {
    Object* instance = nullptr;
    // Each entry looked at is popped, the one returned too. With a live object below a null entry,
    // the first round drops the null and the second returns the object.
    for (; !instance && !inactive.empty(); inactive.pop_back()) instance = inactive.back();
    return instance;
}

void SimplePool::Init(Template source, int quantity) {
    if (source && !FindPool(source)) PerRun<PoolTable>().pools.push_back(std::make_shared<Pool>(source, quantity));
}

Object& SimplePool::Spawn(Template source, Vec2 position, float rotation) {
    // `Init` ignores an unset template, so `FindPool` would return null below.
    if (!source) throw std::logic_error("nothing to spawn: the template is not set");
    Init(source);
    return FindPool(source)->Spawn(position, rotation);
}

void SimplePool::Despawn(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (const PoolMember* member = object->Get<PoolMember>()) return member->myPool->Despawn(*object);
    Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object->Name());
    object->Destroy();
}

void SimplePool::Preload(Template source, int quantity) {
    Init(source, quantity);
    Snapshot<Object*> instances;
    // All are spawned before any is parked; parking each at once would hand the same instance out
    // again.
    for (int count = 0; count < quantity; ++count) instances.Add(&Spawn(source, Vec2::ZERO));
    for (Object* instance : instances) Despawn(instance);
}

void SimplePool::DestroyPool(Object& parent) {
    const Snapshot<Object*> children = parent.Children();
    for (std::size_t index = children.size(); index-- > 0;) children[index]->Destroy();
    PerRun<PoolTable>().pools.clear();
}

int SimplePool::InactiveCount(Template source) {
    const Pool* pool = FindPool(source);
    return pool ? static_cast<int>(pool->inactive.size()) : 0;
}

int SimplePool::TotalCount(Template source) {
    const Pool* pool = FindPool(source);
    return pool ? pool->total : 0;
}

SimplePool::Pool* SimplePool::FindPool(Template source) {
    for (const auto& pool : PerRun<PoolTable>().pools)
        if (pool->m_Template == source) return pool.get();
    return nullptr;
}

}  // namespace skarvel
