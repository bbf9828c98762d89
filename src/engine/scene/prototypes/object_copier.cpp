#include "engine/scene/prototypes/object_copier.h"

#include "engine/scene/component_type.h"
#include "engine/scene/running/object_tree.h"

namespace skarvel {
namespace {

Object& CopyTree(const Object& original, Object& parent, Remap& remap) {
    Object& copy = Object::Create(original.Name(), &parent);
    remap.Add(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.GetLayer());
    copy.SetLocal(original.Local());
    copy.SetActive(original.IsSwitchedOn());
    for (const Component* component : original.Components()) {
        Component& twin = copy.Add(component->Type());
        remap.Add(*component, twin);
        CopySettings(*component, twin);
    }
    for (const Object* child : original.Children()) CopyTree(*child, copy, remap);
    return copy;
}

}  // namespace

Object& CopyToShelf(const Object& original) {
    Remap remap;
    Object& copy = CopyTree(original, ObjectTree::Shelf(), remap);
    for (Object* object : copy.Subtree())
        for (Component* component : object->Components())
            component->Type().members().Redirect(remap, dynamic_cast<void*>(component));
    return copy;
}

void CopySettings(const Component& from, Component& to) {
    from.Type().members().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to));
    to.SetEnabled(from.IsEnabled());
}

}  // namespace skarvel
