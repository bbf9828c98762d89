/*
 * Hands out templates as pointers to entries kept for the run. `Named` finds or adds an entry and
 * leaves its prototype to be built on first use, while `FromText` builds at once. Instances are
 * copies of the prototype, made on the shelf and then put under their parent.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include <list>

#include "engine/scene/prototypes/object_copier.h"
#include "engine/scene/prototypes/prototype_builder.h"

namespace skarvel {

struct Template::Entry {
    std::string name;
    const Object* prototype = nullptr;  ///< Built when first needed.
};

namespace {

struct Entries {
    NameMap<Template::Entry> named;
    // A list, because handles point at its entries and growth must not move them. `Named` does not
    // search it, so two texts may define the same name.
    std::list<Template::Entry> madeInCode;
};

}  // namespace

Template Template::Named(std::string_view name) {
    if (!PrototypeBuilder::Definitions().Has(name))
        throw DataError(fmt::format("data/templates: the template '{}' is missing", name));
    const std::string key(name);
    // The second `key` becomes the entry's name. Asking again yields the same entry, which makes
    // handles to one name compare equal.
    return Template(PerRun<Entries>().named.try_emplace(key, key).first->second);
}

std::vector<std::string> Template::Names(std::string_view place) {
    return PrototypeBuilder::Definitions().Names(place);
}

Template Template::FromText(const std::string& yaml) {
    const DataNode file = DataNode::Parse(yaml, "text");
    if (file.Entries().size() != 1) file.Fail("expected one template");
    const Object& prototype = PrototypeBuilder::BuildTemplate(file.Entries().front());
    return Template(PerRun<Entries>().madeInCode.emplace_back(prototype.Name(), &prototype));
}

std::string_view Template::NameOfInstance(std::string_view instanceName) {
    // "Bat(Clone)" gives "Bat"; a name without the suffix comes back whole. The result views the
    // caller's text.
    if (instanceName.ends_with(INSTANCE_SUFFIX)) instanceName.remove_suffix(INSTANCE_SUFFIX.size());
    return instanceName;
}

std::string Template::PlaceOf(std::string_view name) {
    const DataNode* definition = PrototypeBuilder::Definitions().Find(name);
    return definition ? definition->Place() : "";
}

const std::string& Template::Name() const {
    return GetEntry().name;
}

const Object& Template::Prototype() const {
    Entry& entry = GetEntry();
    // Entries from `FromText` arrive with their prototype, so only those from `Named` look for a
    // definition. It is forgotten after the build that reads it.
    if (!entry.prototype) {
        entry.prototype = &PrototypeBuilder::BuildTemplate(*PrototypeBuilder::Definitions().Find(entry.name));
        PrototypeBuilder::ForgetDefinition(entry.name);
    }
    return *entry.prototype;
}

void Template::CheckHolds(const DataNode& where, std::string_view path) const {
    // An unset template passes. For a set one this builds the prototype if need be.
    if (*this && !Prototype().FindChild(path)) where.Fail(fmt::format("the template '{}' lacks '{}'", Name(), path));
}

Object& Template::Instantiate(Object* parent) const {
    Object& copy = Copy();
    copy.SetParent(parent, Object::Keep::LOCAL_PLACE);
    return copy;
}

Object& Template::Instantiate(Vec2 position, float rotation, Object* parent) const {
    Object& copy = Copy();
    // Done before `SetParent`, so that the object is in place when it joins its parent. Depth and
    // scale stay the template's.
    copy.SetLocal({position, copy.Local().depth, rotation, copy.LocalScale()});
    copy.SetParent(parent);
    return copy;
}

Template::Entry& Template::GetEntry() const {
    if (!m_Entry) throw std::logic_error("used a template that is not set");
    return *m_Entry;
}

Object& Template::Copy() const {
    return CopyToShelf(Prototype(), Name() + std::string(INSTANCE_SUFFIX));
}

void ReadValue(const DataNode& node, Template& value) {
    // Cleared first, so that an empty text also removes a template set earlier.
    value = {};
    if (node.Text().empty()) return;
    // Tested here, ahead of the same test in `Named`, so that the error goes through the node.
    if (!PrototypeBuilder::Definitions().Has(node.Text())) node.Fail(fmt::format("unknown template '{}'", node.Text()));
    value = Template::Named(node.Text());
}

}  // namespace skarvel
