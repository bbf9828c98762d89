/*
 * Throws pieces from one point, spread over an arc. Explode walks the debris lists and calls Throw
 * for each piece, which works out an angle, picks a template, spawns it from the pool and sets it
 * moving. Each list fills the whole arc by itself, so several lists overlap.
 */
#include "core/spawning/debris_arc.h"

#include "core/pool/simple_pool.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"

namespace skarvel {

void DebrisArc::DebrisList::Describe(Schema<DebrisList>& schema) {
    schema.Field("m_Debris", &DebrisList::m_Debris).Field("m_SpawnCount", &DebrisList::m_SpawnCount);
}

void DebrisArc::Describe(Schema<DebrisArc>& schema) {
    schema.Field("m_DebrisTypes", &DebrisArc::m_DebrisTypes)
        .Field("m_ExplodeForce", &DebrisArc::m_ExplodeForce)
        .Field("m_ForceVariance", &DebrisArc::m_ForceVariance)
        .Field("m_ExplodeArc", &DebrisArc::m_ExplodeArc)
        .Field("m_OffsetAngle", &DebrisArc::m_OffsetAngle)
        .Field("m_Variance", &DebrisArc::m_Variance)
        .Field("m_Randomised", &DebrisArc::m_Randomised)
        .Method("Explode", &DebrisArc::Explode);
}

void DebrisArc::Explode(Vec2 position) {
    for (const DebrisList& list : m_DebrisTypes) {
        if (list.m_Debris.empty()) continue;
        for (int piece = 0; piece < list.m_SpawnCount; ++piece) Throw(list, piece, position);
    }
}

void DebrisArc::Throw(const DebrisList& list, int piece, Vec2 position) const {
    // Runs from 0 for the first piece to 1 for the last. With 5 pieces, an arc of 90 and an offset
    // of 90, the angles before variance are 45, 67.5, 90, 112.5 and 135. The lower bound of 1
    // keeps a single piece from dividing by zero.
    const float shareOfArc = static_cast<float>(piece) / static_cast<float>(std::max(list.m_SpawnCount - 1, 1));
    const float degrees = m_OffsetAngle + m_ExplodeArc * (shareOfArc - 0.5f) + Random::Spread(m_Variance);

    const int kinds = static_cast<int>(list.m_Debris.size());
    // The piece number serves as an index only when there are at least as many kinds as pieces.
    const int kind = m_Randomised || kinds < list.m_SpawnCount ? Random::Int(0, kinds) : piece;
    Object& debris = SimplePool::Spawn(list.m_Debris[kind], position);

    const float speed = m_ExplodeForce + Random::Spread(m_ForceVariance);
    if (Body* body = debris.Get<Body>()) body->SetVelocity(Vec2::RIGHT.Rotated(degrees) * speed);
    debris.SetParent(LevelStart::Instance()->m_Pool);
}

}  // namespace skarvel
