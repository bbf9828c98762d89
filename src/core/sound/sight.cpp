/*
 * Answers whether a point is in sight or in the room, by asking the camera rig or the main camera
 * afresh on each call.
 */
#include "core/sound/sight.h"

#include "engine/render/camera.h"
#include "player/camera/follow_cam.h"

namespace skarvel {

bool IsOnRigScreen(Vec2 point) {
    const Ref<FollowCam> rig = FollowCam::Main();
    return rig && rig->IsOnScreen(point);
}

bool IsInRigRoom(Vec2 point) {
    const Ref<FollowCam> rig = FollowCam::Main();
    return rig && rig->IsOnLevel(point);
}

bool IsInCameraPicture(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    // The picture spans 0 to 1 on both axes: a share of (1, 0.5) is inside, (1.01, 0.5) is not.
    const Vec2 share = camera->WorldToViewport(point);
    return share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1;
}

}  // namespace skarvel
