/*
 * Finds or makes a manager when `Singleton::Instance` has no usable one stored. The scene is
 * searched first, an object is created if that finds nothing, and the result goes into
 * `_instance`, which lets later calls skip this path.
 */
#include "core/managers/singleton.h"

#include "engine/base/log.h"

namespace skarvel {

Component* SingletonSlot::Instance(const ComponentType& type, Search search) {
    // The flag holds until a manager of this type is enabled again, so late callers get null and
    // no new object.
    if (applicationIsQuitting) {
        Log::Warning(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
            type.name);
        return nullptr;
    }

    const std::scoped_lock held(_lock);
    const Snapshot<Component*> found = search();
    if (found.empty()) {
        Create(type);
        return _instance;
    }
    if (found.size() > 1)
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
    else
        Log::Info("[Singleton] Using instance already created: {}", found[0]->Owner().Name());
    // With several managers found, the first is still used after the error.
    return _instance = found[0];
}

void SingletonSlot::Create(const ComponentType& type) {
    Object& object = Object::Create("(singleton) " + type.name);
    object.KeepAcrossScenes();
    _instance = &object.Add(type);
    Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created; it survives scene loads.",
              type.name, object.Name());
}

}  // namespace skarvel
