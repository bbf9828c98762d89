#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

/// A shot of the last boss. It goes off on whatever it touches, and its blast spares the boss.
class BossBomb : public Component {
public:
    static void Describe(Schema<BossBomb>& schema);

    void Explode();
    Snapshot<Collider*> ExplodeCast() const;

private:
    void OnEnable() override;
    void OnDisable() override { m_Exploded = true; }
    void OnOverlapBegin(Collider& other) override;

    float m_ExplodeRadius = 0;
    Vec2 m_ExplosionOffset;
    Template m_ExplodeEffect;
    bool m_Exploded = false;
};

}  // namespace skarvel
