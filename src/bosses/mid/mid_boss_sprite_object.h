#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Midboss;

/// Passes the events of the mid-boss's animations on to it.
class MidBossSpriteObject : public Component {
public:
    static void Describe(Schema<MidBossSpriteObject>& schema);

private:
    void SpawnProjectile();
    void SpawnDebris();
    void StartPhase1();

    Ref<Midboss> m_MidBoss;
};

}  // namespace skarvel
