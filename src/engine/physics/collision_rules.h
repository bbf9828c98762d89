#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/layer.h"

namespace skarvel {

/// What `data/settings/collisions.yaml` says: gravity, the materials, and which layers meet.
class CollisionRules {
public:
    CollisionRules();

    /// Downward, in units a second squared.
    float Gravity() const { return m_Gravity; }
    LayerMask LayersMeeting(Layer layer) const { return m_Meeting[layer.Index()]; }
    /// None for an unknown name.
    PhysicsMaterial FindMaterial(std::string_view name) const;

private:
    void ReadLayers(const DataNode& table);
    void ReadMaterials(const DataNode& table);

    float m_Gravity = 0;
    std::array<LayerMask, Layer::MAX_COUNT> m_Meeting;
    std::vector<PhysicsMaterial::Surface> m_Surfaces;
};

}  // namespace skarvel
