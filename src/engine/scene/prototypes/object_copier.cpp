/*
 * Copies an object tree in two passes. The first creates the whole copy on the shelf and notes
 * each original object and component with its twin in a Remap. The second walks the finished copy
 * and redirects its fields through that Remap. The passes can't be merged, since a field may refer
 * to an object that is copied later.
 */
#include "engine/scene/prototypes/object_copier.h"

#include "engine/scene/component_type.h"
#include "engine/scene/running/object_tree.h"

namespace skarvel {
namespace {

Object& CopyTree(const Object& original, std::string name, Object& parent, Remap& remap) {
    Object& copy = Object::Create(std::move(name), &parent);
    copy.Reserve(original.ChildCount(), original.ComponentCount());
    remap.Add(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.GetLayer());
    copy.SetLocal(original.Local());
    copy.SetActive(original.IsSwitchedOn());
    for (const Component* component : original.Components()) {
        Component& twin = copy.Add(component->Type());
        // The pair is needed for components too, since a field may refer to a component and not
        // just to an object.
        remap.Add(*component, twin);
        CopySettings(*component, twin);
    }
    for (const Object* child : original.Children()) CopyTree(*child, child->Name(), copy, remap);
    return copy;
}

}  // namespace

Object& CopyToShelf(const Object& original) {
    return CopyToShelf(original, original.Name());
}

Object& CopyToShelf(const Object& original, std::string name) {
    Remap remap;
    Object& copy = CopyTree(original, std::move(name), ObjectTree::Shelf(), remap);
    for (Object* object : copy.Subtree())
        for (Component* component : object->Components())
            component->Type().members().Redirect(remap, dynamic_cast<void*>(component));
    return copy;
}

void CopySettings(const Component& from, Component& to) {
    // Casting to a void pointer gives the address of the complete object, which is what the fields
    // expect as owner. It may differ from the address of the Component base.
    from.Type().members().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to));
    to.SetEnabled(from.IsEnabled());
}

}  // namespace skarvel
