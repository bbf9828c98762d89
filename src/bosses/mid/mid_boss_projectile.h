#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class DebrisArc;

/// What the mid-boss spits. It flies straight and bursts on a wall, a bomb or the hero.
class MidBossProjectile : public Component {
public:
    static void Describe(Schema<MidBossProjectile>& schema);

    void Explode();

private:
    void OnStep() override;
    void OnOverlapBegin(Collider& other) override;

    Ref<Object> m_puffParticles;
    Ref<DebrisArc> m_DebrisArcBits;
    Ref<DebrisArc> m_DebrisArcHats;
    Ref<Object> m_SpriteObject;
};

}  // namespace skarvel
