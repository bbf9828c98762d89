#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vec2.h"
#include "engine/scene/object.h"
#include "engine/scene/running/routine.h"
#include "engine/tween/tween.h"

namespace skarvel {

class Collider;
struct ComponentType;
struct Contact;
template <class>
class TweenMaker;

/// A piece of an object's behaviour. Subclasses override the calls they need and list what data may set or call in
/// `static void Describe(Schema<Subclass>&)`.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>& schema);

    Object& Owner() const { return *m_Owner; }
    const ComponentType& Type() const { return *m_Type; }
    /// Unique within the run.
    int InstanceId() const { return m_InstanceId; }

    /// The component's own switch.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_Running; }
    /// Takes this component off its object, unless a sibling `Needs` it and no other of its type stays: that throws.
    /// `Owner().Destroy()` destroys the whole object.
    void Remove();

    Vec2 Position() const { return m_Owner->Position(); }
    void SetPosition(Vec2 position) { m_Owner->SetPosition(position); }

    /// The first `T` on the same object, or null.
    template <class T>
    Ref<T> Get() const {
        return m_Owner->Get<T>();
    }

    /// A part that this component's type declares in its schema with `Needs<T>()`, or with `NeedsChild<T>(path)` for
    /// the descendant at `path`. Templates are checked to hold their needs as they load, so this is never empty; what a
    /// component can do without is looked up with `Get` and `Found` instead.
    template <class T>
    T& Part(std::string_view path = {}) const {
        const Ref<Object> place = path.empty() ? Ref<Object>(m_Owner) : m_Owner->FindChild(path);
        T* part = place ? place->Get<T>().Get() : nullptr;
        if (!part || !Declares(typeid(T), path)) LacksPart(typeid(T), path);
        return *part;
    }

    /// Runs the routine up to its first wait. It ends early when the object is deactivated or this is destroyed.
    RoutineId Start(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    // Tweens made here end when this is destroyed, but go on while it is disabled.
    /// An empty sequence, on scaled time.
    Tween NewSequence() const;
    /// A delayed call, on real time unless told to be `Scaled`.
    Tween After(float seconds, Tween::Action action) const;
    /// The ways to tween an object or a component; see `engine/tween/tweens.h`.
    template <class Subject>
    TweenMaker<Subject> Animate(Subject& subject) const {
        return {*this, subject};
    }

    /// Has `undo` called once, right after the next `OnDisable`.
    void WhenDisabled(void (*undo)(Component&));

    // Calls from the engine's services. Contacts and overlaps also reach a disabled component of an active object.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnSystemPause(bool /*paused*/) {}

protected:
    /// Once, when the object first becomes active, enabled or not. Objects activated together are all created
    /// before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame. A type that does not override it is not kept waiting for it.
    virtual void OnFirstFrame();
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    /// While running: the object's place, rotation or scale in the world was written, its own or an ancestor's.
    virtual void OnMoved() {}
    /// While running: the object or one of its ancestors got another parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class Routines;
    friend class Scheduler;

    // These three take a type that does not override them off their list, so that it costs nothing per frame.
    virtual void OnStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void RefuseIfNeeded() const;
    bool Declares(const std::type_info& part, std::string_view path) const;
    /// Throws: a part that is not declared, or that was taken away while the game ran.
    [[noreturn]] void LacksPart(const std::type_info& part, std::string_view path) const;
    void Create();
    void SyncRunning();
    void Finish();

    Object* m_Owner = nullptr;
    const ComponentType* m_Type = nullptr;
    std::vector<void (*)(Component&)> m_Undo;
    int m_InstanceId = 0;
    int m_EnableCount = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_HadFirstFrame = false;
    bool m_HasRoutines = false;
    bool m_Finishing = false;
};

}  // namespace skarvel
