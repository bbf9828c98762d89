#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Midboss;

/// Hops from wall to wall until a bomb takes it or the boss that threw it dies.
class MidBossSpikeBall : public Component {
public:
    static void Describe(Schema<MidBossSpikeBall>& schema);

    Ref<Midboss> m_MidBoss;
    float m_Bounce = 0;  ///< Upward speed off the floor.

private:
    void OnStep() override;
    void OnOverlapBegin(Collider& other) override;

    Ref<Object> m_SpriteObject;
    Ref<Object> m_Ground;
    Ref<Object> m_WallRight;
    Ref<Object> m_WallLeft;
};

}  // namespace skarvel
