/*
 * Builds templates and scenes on the shelf in three stages. Shaping creates the objects and
 * components, bases first, and records a mention for each map of fields. Reading then goes through
 * the mentions in that order, so paths can reach anything in the tree and later values replace
 * inherited ones. Last, the needs of the mentioned components are checked. Mentions point into
 * parsed definitions, so a count of live builders holds back the forgetting of definitions.
 */
#include "engine/scene/prototypes/prototype_builder.h"

#include <fmt/core.h>

#include "engine/math/vec3.h"
#include "engine/scene/component_type.h"
#include "engine/scene/running/object_tree.h"
#include "engine/scene/tag.h"

namespace skarvel {
namespace {

struct TemplateDefinitions {
    DataLibrary library{"templates"};
    int builders = 0;
    std::vector<std::string> forgettable;  ///< Until the last builder is done.
};

std::string ReadTag(const DataNode& node) {
    if (!node.Text().empty() && !IsKnownTag(node.Text())) node.Fail(fmt::format("unknown tag '{}'", node.Text()));
    return node.Text();
}

// A missing key keeps the inherited value. The third number of "position" is the depth, so all
// three are taken over together when the key is absent.
Transform ReadTransform(const DataNode& description, const Transform& inherited) {
    const Vec3 place = description.Get("position", Vec3{inherited.position.x, inherited.position.y, inherited.depth});
    return {{place.x, place.y},
            place.z,
            description.Get("rotation", inherited.rotation),
            description.Get("scale", inherited.scale)};
}

/// "a Body", "an Inventory": a class's name as a message reads it.
std::string WithArticle(std::string_view name) {
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", name);
}

}  // namespace

PrototypeBuilder::PrototypeBuilder() {
    ++PerRun<TemplateDefinitions>().builders;
}

PrototypeBuilder::~PrototypeBuilder() {
    TemplateDefinitions& definitions = PerRun<TemplateDefinitions>();
    // Builders can overlap: with two alive, the end of the first brings the count to 1 and forgets
    // nothing. The end of the second brings it to 0 and clears the list.
    if (--definitions.builders > 0) return;
    for (const std::string& name : definitions.forgettable) definitions.library.Forget(name);
    definitions.forgettable.clear();
}

Object& PrototypeBuilder::BuildTemplate(const DataNode& definition) {
    Object& root = Object::Create(definition.Key(), &ObjectTree::Shelf());
    PrototypeBuilder builder;
    builder.Shape(root, definition, root);
    builder.ReadFields();
    builder.CheckNeeds();
    return root;
}

Object& PrototypeBuilder::BuildScene(const std::string& name, const DataNode& roots) {
    Object& top = Object::Create(name, &ObjectTree::Shelf());
    PrototypeBuilder builder;
    // The top object is the path root for all the scene's roots, so the first step of a path in a
    // scene names one of them.
    builder.AddChildren(top, roots, top);
    builder.ReadFields();
    builder.CheckNeeds();
    return top;
}

DataLibrary& PrototypeBuilder::Definitions() {
    return PerRun<TemplateDefinitions>().library;
}

void PrototypeBuilder::ForgetDefinition(const std::string& name) {
    TemplateDefinitions& definitions = PerRun<TemplateDefinitions>();
    if (definitions.builders == 0)
        definitions.library.Forget(name);
    else
        definitions.forgettable.push_back(name);
}

Component* PrototypeBuilder::FindComponent(const Object& object, std::string_view key) const {
    // The whole key is compared, label included, so "Sound#a" and "Sound#b" are two components of
    // one object.
    for (const Mention& mention : m_Mentions)
        if (&mention.component->Owner() == &object && mention.fields->Key() == key) return mention.component;
    return nullptr;
}

void PrototypeBuilder::Shape(Object& object, const DataNode& description, Object& pathRoot) {
    description.AllowOnlyKeys(
        {"base", "layer", "tag", "active", "position", "rotation", "scale", "components", "children"});
    // The base must come first, because the lines below use the object's present state as their
    // defaults. If the base sets "active" to false and this description leaves it out, the object
    // stays switched off.
    if (const DataNode* base = description.Find("base")) ShapeAsBase(object, *base);
    if (const DataNode* tag = description.Find("tag")) object.SetTag(ReadTag(*tag));
    object.SetLayer(description.Get("layer", object.GetLayer()));
    object.SetActive(description.Get("active", object.IsSwitchedOn()));
    object.SetLocal(ReadTransform(description, object.Local()));
    if (const DataNode* components = description.Find("components")) AddComponents(object, *components, pathRoot);
    if (const DataNode* children = description.Find("children")) AddChildren(object, *children, pathRoot);
}

void PrototypeBuilder::ShapeAsBase(Object& object, const DataNode& name) {
    const DataNode* base = Definitions().Find(name.Text());
    if (!base) name.Fail(fmt::format("unknown template '{}'", name.Text()));
    // The list holds the bases being applied right now, so meeting a name again means a cycle,
    // which would otherwise recurse without end. A name is taken off once its base is done, so two
    // children may share one template.
    if (std::ranges::find(m_OpenBases, name.Text()) != m_OpenBases.end())
        name.Fail(fmt::format("the template '{}' is made from itself", name.Text()));
    m_OpenBases.push_back(name.Text());
    // The object becomes the path root for its base's fields, so paths written in a template start
    // at the template's own root however deep it is nested.
    Shape(object, *base, object);
    m_OpenBases.pop_back();
}

void PrototypeBuilder::AddComponents(Object& object, const DataNode& components, Object& pathRoot) {
    for (const DataNode& entry : components.Entries()) {
        // "Sound#door" gives "Sound". Without a "#", find returns npos and substr keeps the whole
        // key.
        const std::string className = entry.Key().substr(0, entry.Key().find('#'));
        const ComponentType* type = ComponentTypes::Find(className);
        if (!type) entry.Fail(fmt::format("unknown component '{}'", className));
        Component* inherited = FindComponent(object, entry.Key());
        // A key already given by a base reuses that component and adds a second mention, whose
        // fields are read after the base's.
        m_Mentions.push_back({inherited ? inherited : &object.Add(*type), &entry, &pathRoot});
    }
}

void PrototypeBuilder::AddChildren(Object& object, const DataNode& children, Object& pathRoot) {
    for (const DataNode& entry : children.Entries()) {
        // A child that a base already made is shaped further under the same name, not created
        // twice.
        Object* inherited = object.FindChild(entry.Key());
        Shape(inherited ? *inherited : Object::Create(entry.Key(), &object), entry, pathRoot);
    }
}

void PrototypeBuilder::ReadFields() {
    for (const auto& [component, fields, pathRoot] : m_Mentions) {
        // Each mention gets its own scope, because a base's fields and those of the description
        // built on it can have different path roots.
        const PathScope scope(*this, *pathRoot, component->Owner());
        const Members& members = component->Type().members();
        for (const DataNode& entry : fields->Entries()) {
            if (entry.Key() == "enabled")
                component->SetEnabled(entry.As<bool>());
            else
                members.ReadEntry(entry, dynamic_cast<void*>(component));
        }
        // Runs once for each mention, so a component with fields from a base and from the
        // description is checked after each of the two maps.
        if (members.check) members.check(*fields, dynamic_cast<void*>(component));
    }
    // These wait for the last mention, since they may depend on fields of other components.
    for (const auto& check : m_Checks) check();
}

void PrototypeBuilder::CheckNeeds() const {
    for (const Mention& mention : m_Mentions) {
        const ComponentType& type = mention.component->Type();
        for (const Need& need : type.members().needs) {
            const Ref<Object> place = need.path.empty() ? Ref<Object>(&mention.component->Owner())
                                                        : mention.component->Owner().FindChild(need.path);
            // A missing descendant counts as an unmet need, just like one that lacks the part.
            if (place && need.isHeldBy(*place)) continue;
            mention.fields->Fail(fmt::format("{} needs {} on {}", type.name, WithArticle(ClassName(*need.type)),
                                             need.path.empty() ? "its own object" : fmt::format("'{}'", need.path)));
        }
    }
}

}  // namespace skarvel
