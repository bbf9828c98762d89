#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Makes the solid colliders of its object hold only what comes from above. Whatever passes through still has its
/// contact, which says that it is not enabled.
class OneWayPlatform final : public Component {
public:
    static void Describe(Schema<OneWayPlatform>& schema);

    /// While the mask is in use, the layers outside it do not meet the platform at all.
    void SetUseMask(bool use);
    bool Meets(Layer layer) const { return !m_UseMask || m_Mask.Has(layer); }

private:
    void OnEnable() override { RebuildColliders(); }
    void OnDisable() override { RebuildColliders(); }
    void RebuildColliders();

    LayerMask m_Mask = LayerMask::ALL;
    bool m_UseMask = true;
};

}  // namespace skarvel
