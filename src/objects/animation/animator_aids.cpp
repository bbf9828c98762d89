/*
 * Small components that connect animators with events and chance. `AnimationHelper` works on the
 * animator of its own object, while `RandomAnim` uses the one assigned to its field.
 */
#include "objects/animation/animator_aids.h"

#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace skarvel {

void AnimationHelper::Describe(Schema<AnimationHelper>& schema) {
    // The methods below use `Part<Animator>()` without a check and rely on this requirement.
    schema.Needs<Animator>()
        .Field("m_Random", &AnimationHelper::m_Random)
        .MethodWith("SetBoolTrue", &AnimationHelper::SetBoolTrue)
        .MethodWith("SetBoolFalse", &AnimationHelper::SetBoolFalse);
}

void AnimationHelper::SetBoolTrue(const std::string& id) {
    Part<Animator>().SetBool(id, true);
}

void AnimationHelper::SetBoolFalse(const std::string& id) {
    Part<Animator>().SetBool(id, false);
}

// Runs once, so later enabling does not move the clip to a new random point, unlike in
// `RandomAnim`.
void AnimationHelper::OnFirstFrame() {
    if (m_Random) Utils::SetTimeForCurrentClip(Part<Animator>(), Random::Range(0, 1));
}

void RandomAnim::Describe(Schema<RandomAnim>& schema) {
    schema.Field("m_Animator", &RandomAnim::m_Animator)
        .Field("m_Anims", &RandomAnim::m_Anims)
        .Field("m_PlayWithRandomOffset", &RandomAnim::m_PlayWithRandomOffset);
}

void RandomAnim::OnEnable() {
    // An empty list has no valid index to draw, so the animator is left as it is.
    if (m_Anims.empty()) return;
    // Drawn afresh at each enabling; the same state may come up twice running.
    const std::string& state = m_Anims[Random::Int(0, static_cast<int>(m_Anims.size()))];
    m_Animator->Play(state, m_PlayWithRandomOffset ? Random::Range(0, 1) : 0);
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) {
    schema.Field("m_GlobalEvent", &AnimationEvent::m_GlobalEvent).Method("FireEvents", &AnimationEvent::FireEvents);
}

}  // namespace skarvel
