/*
 * Has the colliders on its object rebuilt whenever the platform is switched on or off, or its mask
 * comes into or goes out of use. Setting `SetUseMask` to its present value rebuilds nothing.
 */
#include "engine/physics/one_way_platform.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace skarvel {

void OneWayPlatform::Describe(Schema<OneWayPlatform>& schema) {
    schema.Field("mask", &OneWayPlatform::m_Mask)
        .Field("useMask", &OneWayPlatform::m_UseMask)
        .MethodWith("SetUseMask", &OneWayPlatform::SetUseMask);
}

void OneWayPlatform::SetUseMask(bool use) {
    if (std::exchange(m_UseMask, use) != use) RebuildColliders();
}

void OneWayPlatform::RebuildColliders() {
    for (Collider* collider : Owner().GetAll<Collider>()) collider->Rebuild();
}

}  // namespace skarvel
