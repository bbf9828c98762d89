/*
 * Loads gravity, surfaces and the layer table in the constructor and answers lookups from memory.
 * Materials are handed out as pointers into `m_Surfaces`, so that vector must not grow once
 * `FindMaterial` has given out a handle. `ReadValue` turns a name in a data file into such a
 * handle.
 */
#include "engine/physics/collision_rules.h"

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {

CollisionRules::CollisionRules() {
    const DataNode file = DataNode::Load("settings/collisions.yaml");
    file.AllowOnlyKeys({"gravity", "materials", "layers"});
    m_Gravity = file["gravity"].As<float>();
    ReadMaterials(file["materials"]);
    ReadLayers(file["layers"]);
}

PhysicsMaterial CollisionRules::FindMaterial(std::string_view name) const {
    // Of two surfaces with the same name, the first one wins.
    for (const PhysicsMaterial::Surface& surface : m_Surfaces)
        if (surface.name == name) return PhysicsMaterial(surface);
    return {};
}

void CollisionRules::ReadLayers(const DataNode& table) {
    for (const DataNode& row : table.Entries()) {
        const Layer layer = row.Inner(row.Key()).As<Layer>();
        for (const DataNode& item : row.Items()) {
            const Layer other = item.As<Layer>();
            // Both directions are stored, so a pair needs listing under only one of its layers;
            // listing it twice changes nothing.
            m_Meeting[layer.Index()] = LayersMeeting(layer).With(other);
            m_Meeting[other.Index()] = LayersMeeting(other).With(layer);
        }
    }
}

void CollisionRules::ReadMaterials(const DataNode& table) {
    for (const DataNode& entry : table.Entries()) {
        entry.AllowOnlyKeys({"friction", "bounce"});
        PhysicsMaterial::Surface& surface = m_Surfaces.emplace_back();
        surface.name = entry.Key();
        // The new surface's own defaults are the fallback: an entry without friction keeps 0.4.
        surface.friction = entry.Get("friction", surface.friction);
        surface.bounce = entry.Get("bounce", surface.bounce);
    }
}

void ReadValue(const DataNode& node, PhysicsMaterial& material) {
    material = PerRun<CollisionRules>().FindMaterial(node.Text());
    if (!material && !node.IsEmpty()) node.Fail("unknown physics material '" + node.Text() + "'");
}

}  // namespace skarvel
