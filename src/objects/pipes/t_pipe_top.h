#pragma once

#include "objects/pipes/pipe_end.h"

namespace skarvel {

class Body;
class BoxCollider;

/// The upper mouth of a pipe. Once it has fired, it takes the hero only when the hero presses down in it, until the
/// hero has walked away.
class TPipeTop : public PipeEnd {
public:
    static void Describe(Schema<TPipeTop>& schema);

    void TurnOnLight() { LightUp(m_LightSprite, Vec2::DOWN); }
    void EnterPipe(const Body& rigidbody);

private:
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider&) override { m_TouchingTrigger = false; }
    void OnStep() override;

    void LetOut();
    bool IsAskingToEnter(const Player& hero) const;

    float m_ResetDistance = 0;  ///< From the snap point.
    Ref<BoxCollider> m_TriggerCollider;
    Vec2 m_CastPoint;  ///< Where the search for a ledge across the mouth starts.
    Sprite m_LightSprite;
    bool m_Triggered = false;
    bool m_TouchingTrigger = false;
};

}  // namespace skarvel
