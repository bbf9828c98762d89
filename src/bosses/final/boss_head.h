#pragma once

#include <array>
#include <vector>

#include "engine/anim/state_name.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class BossController;

/// The last boss's head: it shows the hits taken, and reports a bomb that reaches it while it lies stunned.
class BossHead : public Component {
public:
    /// An animation at each stage of damage.
    using Stages = std::array<StateName, 3>;
    static constexpr Stages SCREECH_ANIM{"Screech1", "Screech2", "Screech3"};
    static constexpr Stages STRAIGHT_ANIM{"Straight1", "Straight2", "Straight3"};
    static constexpr Stages ARC_SHOT_ANIM{"ArcShot1", "ArcShot2", "ArcShot3"};
    static constexpr Stages ARC_SHOT_REVERSE_ANIM{"ArcShotReverse1", "ArcShotReverse2", "ArcShotReverse3"};
    static constexpr Stages DOWN_ANIM{"Down1", "Down2", "Down3"};
    static constexpr Stages UP_ANIM{"Up1", "Up2", "Up3"};
    static constexpr Stages HIT_ANIM{"Hit1", "Hit2", "Hit3"};

    static void Describe(Schema<BossHead>& schema);

    /// After the last hit, the last stage.
    void PlayAnimation(const Stages& anim);
    void Flip(bool toRight);
    void ResetFlip() { Flip(true); }
    void SetBobbing(bool bobbing);
    /// Jerks away from a shot for `seconds`, and comes back in as many.
    void Recoil(Vec2 shotDirection, float seconds);
    void EnableColliders(bool enabled);
    void SetKillable(bool killable) { m_Killable = killable; }
    bool IsKillable() const { return m_Killable; }

    Ref<Animator> m_Anim;

private:
    void OnContactBegin(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;
    void ExplodeResponse(Vec2 origin);

    Ref<BossController> m_ControllerRef;
    std::vector<Ref<Collider>> m_Colliders;
    bool m_Killable = false;
};

}  // namespace skarvel
