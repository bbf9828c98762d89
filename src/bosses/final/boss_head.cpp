/*
 * Shows the state of the boss's head and turns bombs into hits on the controller. A bomb can
 * arrive by touch, which also sets it off, or as a blast through ExplodeResponse; both end in
 * BombMaskHit, and both count only while m_Killable is set.
 */
#include "bosses/final/boss_head.h"

#include "bosses/final/boss_controller.h"
#include "bosses/staging.h"
#include "engine/anim/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "objects/motion/sine_motion.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

constexpr float RECOIL_DISTANCE = 4;

}  // namespace

void BossHead::Describe(Schema<BossHead>& schema) {
    schema.Needs<SineMovement>()
        .Field("m_ControllerRef", &BossHead::m_ControllerRef)
        .Field("m_Anim", &BossHead::m_Anim)
        .Field("m_Colliders", &BossHead::m_Colliders)
        .MethodWith("ExplodeResponse", &BossHead::ExplodeResponse);
}

void BossHead::PlayAnimation(const Stages& anim) {
    // The hit count picks the stage and is capped at the last one: 0 hits plays the first entry, 1
    // the second, and 2 or more the third.
    m_Anim->Play(anim[std::min<size_t>(m_ControllerRef->HitsTaken(), anim.size() - 1)]);
}

void BossHead::Flip(bool toRight) {
    if (SpriteRenderer* picture = Found(m_Anim->Get<SpriteRenderer>(), *this, "a picture beside its animator"))
        picture->flipX = !toRight;
}

void BossHead::SetBobbing(bool bobbing) {
    Part<SineMovement>().SetEnabled(bobbing);
}

void BossHead::Recoil(Vec2 shotDirection, float seconds) {
    // The direction is normalized, so the jerk is 4 units however fast the shot is. The two yoyo
    // loops are the way out and the way back.
    Animate(Owner()).Move(Position() - shotDirection.Normalized() * RECOIL_DISTANCE, seconds).Loops(2, LoopType::YOYO);
}

void BossHead::EnableColliders(bool enabled) {
    for (const Ref<Collider>& collider : m_Colliders) collider->SetEnabled(enabled);
}

void BossHead::OnContactBegin(const Contact& contact) {
    OnOverlapBegin(contact.other);
}

void BossHead::OnOverlapBegin(Collider& other) {
    Bomb* bomb = staging::BombOf(other);
    if (!m_Killable || !bomb) return;
    bomb->Explode(false);
    m_ControllerRef->BombMaskHit(bomb->Position());
}

void BossHead::ExplodeResponse(Vec2 origin) {
    if (m_Killable) m_ControllerRef->BombMaskHit(origin);
}

}  // namespace skarvel
