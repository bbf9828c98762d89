#pragma once

#include <mutex>

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace skarvel {

/// The part of `Singleton` that is the same for every manager.
class SingletonSlot {
public:
    using Search = Snapshot<Component*> (*)();

    Component* Instance(const ComponentType& type, Search search);

    Ref<Component> _instance;
    bool applicationIsQuitting = false;

private:
    void Create(const ComponentType& type);

    std::recursive_mutex _lock;  ///< A manager may ask for itself while it is being created.
};

/// Base of the managers: one of each, the scene's own or one made on first use. A subclass that overrides
/// `OnEnable` or `OnDestroy` calls this one's first.
template <class T>
class Singleton : public Component {
public:
    /// Null, with a warning, once the manager has been destroyed.
    static Ref<T> Instance() {
        Slot& slot = PerRun<Slot>();
        if (slot._instance && !slot.applicationIsQuitting) [[likely]]
            return static_cast<T*>(slot._instance.Get());
        return static_cast<T*>(slot.Instance(TypeOf<T>(), &FindInScene));
    }

    /// Whether `Instance` has already found or made one that is still there.
    static bool HasInstance() { return PerRun<Slot>()._instance != nullptr; }

    void OnEnable() override { PerRun<Slot>().applicationIsQuitting = false; }

protected:
    void OnDestroy() override { PerRun<Slot>().applicationIsQuitting = true; }

private:
    struct Slot : SingletonSlot {};

    static Snapshot<Component*> FindInScene() {
        Snapshot<Component*> managers;
        for (T* manager : Scenes::FindAll<T>()) managers.Add(manager);
        return managers;
    }
};

}  // namespace skarvel
