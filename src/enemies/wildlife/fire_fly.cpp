/*
 * Advances an angle each physics step and places the object on a closed curve around its anchor,
 * with the start, speed and size drawn at random on each enable.
 */
#include "enemies/wildlife/fire_fly.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorState FIRE_FLY_ANIM{"FireFly"};
const AnimatorState FIRE_FLY_LIGHT_ANIM{"FireFlyLight"};

constexpr float VARIETY = 1.5f;
constexpr float MOST_SHRINKING = 1.25f;

}  // namespace

void FireFly::Describe(Schema<FireFly>& schema) {
    schema.Field("step", &FireFly::step)
        .Field("dist", &FireFly::dist)
        .Field("m_Anim", &FireFly::m_Anim)
        .Field("m_LightAnim", &FireFly::m_LightAnim);
}

void FireFly::OnEnable() {
    m_Anchor = Owner().LocalPosition();
    t = Random::Spread(PI);
    // The defaults give a step between about 0.0067 and 0.015, and a dist between 12.8 and 24.
    _step = Random::Range(step / VARIETY, step * VARIETY);
    _dist = Random::Range(dist / MOST_SHRINKING, dist * VARIETY);
    m_Anim->Play(FIRE_FLY_ANIM, Random::Range(0, 1));
    m_LightAnim->Play(FIRE_FLY_LIGHT_ANIM, Random::Range(0, 1));
}

void FireFly::OnStep() {
    t += _step;
    // Both terms of the curve repeat after a full turn, so wrapping causes no jump, and t stays
    // small enough to add tiny steps precisely.
    if (t > PI) t -= 2 * PI;
    Owner().SetLocalPosition(m_Anchor + Vec2{2 * std::cos(t), std::sin(2 * t)} * _dist);
}

}  // namespace skarvel
