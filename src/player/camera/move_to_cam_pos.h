#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Body;
class Camera;

/// A pooled spark that bursts out, homes on a point of the heads-up display and returns to the pool; or flies from
/// there to a point in the world.
class MoveToCamPos : public Component {
public:
    static void Describe(Schema<MoveToCamPos>& schema);

    void Play();
    void Play(Vec2 localPosition);

    Vec2 m_WorldPos;  ///< Where it flies with `m_ToWorldPos`; set it before playing.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    Vec2 DisplayPoint();
    void Aim();
    void Arrive();
    void ReturnToPool();

    // The point of the display, measured in from the corner of a view of the usual width.
    float m_RightOffset = 0;
    float m_TopOffset = 0;
    float m_Speed = 0;  ///< Added in each step; it settles at twice this.
    float m_InitialForce = 0;
    bool m_DestroyOnComplete = true;
    bool m_ToWorldPos = false;

    Ref<Body> m_RB;
    Ref<Camera> m_MainCam;
    bool m_Playing = false;
    bool m_Despawning = false;
    Vec2 m_EndDirection;
    Vec2 m_EndPoint;
    Vec2 m_StartPoint;
};

}  // namespace skarvel
