#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class OneWayPlatform;
class SpriteRenderer;

/// A ledge that wobbles when stepped on, falls apart, and forms again. Its timers count physics steps and are 0 while
/// they do not run.
class CrumbleTile : public Component {
public:
    static void Describe(Schema<CrumbleTile>& schema);

    void Wobble();
    void Crumble();
    /// Begins to form again.
    void StartReset();
    void Reset();
    void SetLayer(Layer layer) { Owner().SetLayer(layer); }

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;
    void OnStep() override;

    void StepWobble();
    void StepCrumble();
    void StepReform();
    void SetSolid(bool solid);

    LayerMask m_CollisionMask;
    Sprite m_IdleSprite;
    std::vector<Sprite> m_WobbleSprites;
    std::vector<Sprite> m_Crumbleprites;  ///< At least four: it forms again through the first four, backwards.
    int m_ResetDelay = 100;

    Ref<Collider> m_Collider;
    Ref<OneWayPlatform> m_PlatformEffector;
    Ref<SpriteRenderer> m_SpriteRenderer;
    int m_WobbleTimer = 0;
    int m_CrumbleTimer = 0;
    int m_ResetTimer = 0;
    bool m_Idle = true;
};

}  // namespace skarvel
