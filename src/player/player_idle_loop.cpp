/*
 * Restarts the idle clip 15 percent of the way in whenever LoopIdle is called, a method that the
 * schema also exposes by name.
 */
#include "player/player_idle_loop.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
constexpr float LEAD_IN_SHARE = 0.15f;

}  // namespace

void PlayerIdleLoop::Describe(Schema<PlayerIdleLoop>& schema) {
    schema.Field("m_Anim", &PlayerIdleLoop::m_Anim).Method("LoopIdle", &PlayerIdleLoop::LoopIdle);
}

void PlayerIdleLoop::LoopIdle() {
    m_Anim->Play(IDLE_ANIM, LEAD_IN_SHARE);
}

}  // namespace skarvel
