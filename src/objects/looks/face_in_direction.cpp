/*
 * Compares the object's x with the one stored a frame earlier and sets the sprite's flip from the
 * sign of the difference.
 */
#include "objects/looks/face_in_direction.h"

#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void FaceInDirection::Describe(Schema<FaceInDirection>& schema) {
    schema.Field("m_Renderer", &FaceInDirection::m_Renderer)
        .Field("m_LockDirection", &FaceInDirection::m_LockDirection)
        .MethodWith("LockDirection", &FaceInDirection::LockDirection);
}

void FaceInDirection::OnEnable() {
    m_DeltaPos = Position();
    m_Locked = false;
}

void FaceInDirection::OnFrame() {
    if (m_Locked) return;
    const float moved = Position().x - m_DeltaPos.x;
    if (m_DitherCount > 0) {
        m_DitherCount -= Clock::STEP_SECONDS;
    } else if (moved != 0 && m_Renderer->flipX != (moved < 0)) {
        m_Renderer->flipX = moved < 0;
        m_DitherCount = DITHER_DELAY;
    }
    m_DeltaPos = Position();
    // Copied last, so the frame that first sees the request can still turn the sprite; from then
    // on the early return holds it.
    m_Locked = m_LockDirection;
}

}  // namespace skarvel
