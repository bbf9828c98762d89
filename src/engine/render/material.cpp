/*
 * Reads materials from data the first time they are asked for by name, and keeps them. A material
 * is a handle to shared state: a copy of a named one sees a property set through another, while
 * `Clone` gives separate state. One without state has the plain style and no properties.
 */
#include "engine/render/material.h"

#include "engine/base/per_run.h"
#include "engine/data/data_library.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

struct MaterialLibrary {
    DataLibrary definitions{"materials"};
    NameMap<Material> read;
};

std::string NoSuchMaterial(std::string_view name) {
    return "there is no material \"" + std::string(name) + "\"";
}

}  // namespace

Material Material::Named(std::string_view name) {
    MaterialLibrary& library = PerRun<MaterialLibrary>();
    if (const auto found = library.read.find(name); found != library.read.end()) return found->second;
    const DataNode* definition = library.definitions.Find(name);
    if (!definition) throw DataError(NoSuchMaterial(name));
    // A definition that fails to read throws before anything is stored.
    return library.read.emplace(name, Read(*definition)).first->second;
}

Material Material::Read(const DataNode& definition) {
    definition.AllowOnlyKeys({"additive", "mask", "wash", "washAtCenter", "clearsAtOne", "properties"});
    // The clone guarantees state to write into, which `SetFloat` needs.
    Material material = Material().Clone();
    MaterialStyle& style = material.m_State->style;
    style.additive = definition.Get("additive", style.additive);
    style.mask = definition.Get("mask", style.mask);
    style.wash = definition.Get("wash", style.wash);
    style.washAtCenter = definition.Get("washAtCenter", style.washAtCenter);
    style.clearsAtOne = definition.Get("clearsAtOne", style.clearsAtOne);
    if (const DataNode* properties = definition.Find("properties"))
        for (const DataNode& property : properties->Entries()) material.SetFloat(property.Key(), property.As<float>());
    return material;
}

Material Material::Clone() const {
    Material clone;
    clone.m_State = std::make_shared<State>(m_State ? *m_State : State{});
    return clone;
}

const MaterialStyle& Material::Style() const {
    // Static, since a reference to it is returned.
    static constexpr MaterialStyle PLAIN;
    return m_State ? m_State->style : PLAIN;
}

// Hands out a writable value from a const method, as constness covers the handle and not the state
// it points to.
float* Material::FindProperty(std::string_view name) const {
    if (!m_State) return nullptr;
    for (auto& [key, value] : m_State->properties)
        if (key == name) return &value;
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return FindProperty(name) != nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* value = FindProperty(name);
    return value ? *value : fallback;
}

// Overwrites a known property or adds a new one; without state the value is dropped silently.
void Material::SetFloat(std::string_view name, float value) const {
    if (float* known = FindProperty(name))
        *known = value;
    else if (m_State)
        m_State->properties.emplace_back(name, value);
}

void ReadValue(const DataNode& node, Material& material) {
    // Reset first, so that an empty name leaves the plain material.
    material = {};
    if (node.Text().empty()) return;
    // Checked here so that the error is raised through the node that gave the name, not by
    // `Named`.
    if (!PerRun<MaterialLibrary>().definitions.Has(node.Text())) node.Fail(NoSuchMaterial(node.Text()));
    material = Material::Named(node.Text());
}

}  // namespace skarvel
