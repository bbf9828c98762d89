/*
 * Picks the follower's speed anew every frame, by whether a point near this object is on screen.
 * The follower's m_Speed is overwritten each time, so a value set elsewhere lasts only until the
 * next frame with a camera rig.
 */
#include "levels/paths/path_speed_offscreen.h"

#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/paths/on_path.h"
#include "player/camera/follow_cam.h"

namespace skarvel {

void PathSpeedOffscreen::Describe(Schema<PathSpeedOffscreen>& schema) {
    schema.Field("m_SpeedOffScreen", &PathSpeedOffscreen::m_SpeedOffScreen)
        .Field("m_Offset", &PathSpeedOffscreen::m_Offset)
        .Field("m_PathLink", &PathSpeedOffscreen::m_PathLink);
}

void PathSpeedOffscreen::OnFrame() {
    const Object* rig = LevelStart::Instance()->m_Camera;
    if (!rig) return;
    const FollowCam* camera = rig->Get<FollowCam>();
    // A rig without a FollowCam counts as seeing the point, which keeps the normal speed.
    const bool isSeen = !camera || camera->IsOnScreen(Position() + m_Offset);
    m_PathLink->m_Speed = isSeen ? m_PathLink->CachedSpeed() : m_SpeedOffScreen;
}

}  // namespace skarvel
