/*
 * Throws the body on the same object, on enabling if m_PlayOnEnable is set, or on request.
 */
#include "player/bodies/launch.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Launch::Describe(Schema<Launch>& schema) {
    schema.Needs<Body>()
        .Field("m_PlayOnEnable", &Launch::m_PlayOnEnable)
        .Field("m_Direction", &Launch::m_Direction)
        .Field("m_MaxDirection", &Launch::m_MaxDirection)
        .Field("m_Force", &Launch::m_Force)
        .Field("m_MaxForce", &Launch::m_MaxForce)
        .Method("DoLaunch", &Launch::DoLaunch)
        .MethodWith<Vec2>("DoLaunch", &Launch::DoLaunch);
}

void Launch::DoLaunch() {
    const Vec2 from = m_Direction.Normalized();
    const Vec2 to = m_MaxDirection.Normalized();
    // Each axis is drawn separately, so the result need not have length 1. Between (-1, 1) and (1,
    // 1), x = 0 gives (0, 0.71), and a force of 10 a speed of 7.1.
    const Vec2 direction{Random::Range(from.x, to.x), Random::Range(from.y, to.y)};
    // Replaces the present velocity, while the overload below adds to it.
    Part<Body>().SetVelocity(direction * Random::Range(m_Force, m_MaxForce));
}

void Launch::DoLaunch(Vec2 direction) {
    Part<Body>().AddImpulse(direction.Normalized() * m_Force);
}

void Launch::OnEnable() {
    if (m_PlayOnEnable) DoLaunch();
}

}  // namespace skarvel
