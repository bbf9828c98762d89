/*
 * Pushes whatever rests on the belt by messaging it, without touching its velocity here. Each
 * physics step gathers the bodies in the belt's box afresh and sends each one AdjustVelocity with
 * the belt's speed along x, unless a PanPause broadcast has suspended the belt until PanResume.
 */
#include "objects/platforms/conveyor.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void Conveyor::Describe(Schema<Conveyor>& schema) {
    schema.Needs<TileData>()
        .Field("m_AffectedLayers", &Conveyor::m_AffectedLayers)
        .Field("m_Speed", &Conveyor::m_Speed)
        .Field("m_Center", &Conveyor::m_Center)
        .Field("m_Size", &Conveyor::m_Size);
}

void Conveyor::OnEnable() {
    Listen<"PanPause">(this, &Conveyor::PauseMovement);
    Listen<"PanResume">(this, &Conveyor::ResumeMovement);
}

void Conveyor::OnFirstFrame() {
    Part<TileData>().m_LevelRef->m_HasConveyorBelt = true;
}

void Conveyor::OnStep() {
    if (m_Paused) return;
    m_CollidingBodies.clear();
    for (const Collider* collider : Physics::OverlapBoxAll(Position() + m_Center, m_Size, m_AffectedLayers)) {
        Body* body = collider->AttachedBody();
        // The overlap yields colliders, so a body with two of them turns up twice; the check keeps
        // it from being pushed twice in one step. Colliders without a body are passed over.
        if (body && std::ranges::count(m_CollidingBodies, body) == 0) m_CollidingBodies.push_back(body);
    }
    for (const Body* body : m_CollidingBodies) body->Owner().Send("AdjustVelocity", Vec2{m_Speed, 0});
}

}  // namespace skarvel
