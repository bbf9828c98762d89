#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/snapshot.h"
#include "engine/scene/layer.h"
#include "engine/scene/message.h"
#include "engine/scene/transform.h"

namespace skarvel {

class Component;
struct ComponentType;
template <class>
class Schema;

/// A named thing in the scene: a place in the tree, a transform, and components.
class Object final : public Tracked {
public:
    /// A new, empty, active object at its parent's origin.
    static Object& Create(std::string name, Object* parent = nullptr);
    static void Describe(Schema<Object>& schema);

    Object();
    ~Object() override;

    /// Disables it and its descendants now, and frees them at the end of the frame.
    void Destroy();
    /// Destroys it and frees it now, so that what is built next in this frame can take its memory. A routine or a
    /// delayed call may use it. While the engine is calling a component in it, or while a walk over a list that may
    /// name it is under way (a message's, a broadcast's, the contacts'), freeing it would leave those pointing at
    /// nothing: it logs an error and frees it at the frame's end instead, as `Destroy` does.
    void DestroyAndFree();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down to this, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    /// Code names a tag through a `TagName` constant, never as text.
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    bool HasTag(const char* tag) const = delete;
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer);

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return m_Active; }
    /// Its own switch alone.
    bool IsSwitchedOn() const { return m_SwitchedOn; }
    void SetActive(bool on);
    /// Lets the root above this outlive scene loads, with all that is under it.
    void KeepAcrossScenes() { Root().m_Kept = true; }

    // The tree.
    enum class Keep { WORLD_PLACE, LOCAL_PLACE };
    Object* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    void SetParent(Object* parent, Keep keep = Keep::WORLD_PLACE);
    Object& Root();
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const { return *m_Children.at(index); }
    Snapshot<Object*> Children() const;
    /// By name, or by several joined with slashes.
    Ref<Object> FindChild(std::string_view path) const;
    /// This and its descendants, each before its children, inactive ones included.
    Snapshot<Object*> Subtree();

    // The transform. Rotations are in degrees, counter-clockwise; of two depths the smaller is in front.
    const Transform& World() const { return m_World; }
    const Transform& Local() const { return m_Local; }
    void SetLocal(const Transform& local);
    Vec2 Position() const { return m_World.position; }
    void SetPosition(Vec2 position);
    Vec2 LocalPosition() const { return m_Local.position; }
    void SetLocalPosition(Vec2 position);
    float Rotation() const { return m_World.rotation; }
    void SetRotation(float degrees);
    float LocalRotation() const { return m_Local.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_Local.scale; }
    void SetLocalScale(Vec2 scale);
    float Depth() const { return m_World.depth; }
    void SetDepth(float depth);

    // Components. Searches see disabled components too, and give null when they find none.
    /// Defined in `component_type.h`.
    template <class T>
    T& Add();
    Component& Add(const ComponentType& type);
    Snapshot<Component*> Components() const;
    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    /// Makes room for so many children and components, for a copy that knows how many it will have.
    void Reserve(int children, int components);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// On the descendant at `path`, or null when either is missing.
    template <class T>
    Ref<T> GetAt(std::string_view path) const {
        const Ref<Object> place = FindChild(path);
        return place ? place->Get<T>() : nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAtOrAbove() const {
        const Ref<T> own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetAtOrAbove<T>();
    }

    /// On this object or the first descendant that has one, active or not.
    template <class T>
    Ref<T> GetAtOrBelow() const {
        Ref<T> match = Get<T>();
        for (int index = 0; !match && index < ChildCount(); ++index) match = Child(index).GetAtOrBelow<T>();
        return match;
    }

    template <class T>
    Snapshot<T*> GetAll() const {
        Snapshot<T*> matches;
        Collect(matches, false);
        return matches;
    }

    template <class T>
    Snapshot<T*> GetAllAtOrBelow() const {
        Snapshot<T*> matches;
        Collect(matches, true);
        return matches;
    }

    // Named messages call the methods that components list in their schema, on active objects only. Each takes at
    // most one argument and says whether anything answered: `SendUp("ExplodeResponse", origin)`.
    bool Send(std::string_view name, Argument argument = {});
    bool SendUp(std::string_view name, Argument argument = {});
    bool SendDown(std::string_view name, Argument argument = {});

private:
    friend class Component;
    friend class ObjectTree;

    template <class T>
    void Collect(Snapshot<T*>& matches, bool descend) const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.Add(match);
        if (!descend) return;
        for (const auto& child : m_Children) child->Collect(matches, true);
    }

    Object& AddChild(std::string name);
    std::unique_ptr<Object> Detach();
    /// What `Destroy` does before the memory is let go of.
    std::unique_ptr<Object> Doom();
    /// Empty when nothing may still point into it.
    std::string WhyNotFreeAtOnce() const;
    void SyncActive();
    static void Wake(const Snapshot<Component*>& components);
    void MarkActive(bool active, Snapshot<Component*>& affected);
    void PlaceInWorld();
    void NotifyRunning(void (Component::*call)());

    std::string m_Name;
    std::string m_Tag;
    Layer m_Layer;
    Transform m_Local;
    Transform m_World;
    Object* m_Parent = nullptr;  ///< For a root, one of the tree's two hidden holders.
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_SwitchedOn = true;
    bool m_Active = false;
    bool m_Kept = false;
    bool m_Dying = false;
};

}  // namespace skarvel
