#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class BoxCollider;
class SpriteRenderer;

/// Comes out of the ground when it wakes, walks with the `Patrol` beside it, and grows back after it is beaten.
class Turnip : public Component {
public:
    static void Describe(Schema<Turnip>& schema);

    void ActivatedResponse();
    void DeathResponse();
    /// Once started, the wait cannot be called off.
    void StartRegrowWait();
    void Reset();

private:
    void OnDisable() override { CancelSteps(); }

    void Activate();
    void RegrowResponse();
    void Harden();
    void ScheduleStep(float seconds, std::function<void()> step);
    void CancelSteps();

    Ref<Animator> m_Anim;
    Ref<BoxCollider> m_StompTrigger;
    Ref<Object> m_Colliders;
    Ref<SpriteRenderer> m_SpriteRenderer;

    bool m_IsReborn = false;  ///< It has died, and comes out again by itself.
};

}  // namespace skarvel
