#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "player/camera/camera_ratio.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"
#include "player/camera/move_to_cam_pos.h"
#include "player/camera/punch_aberation.h"
#include "player/camera/screen_effect.h"
#include "player/camera/screen_wipe.h"
#include "player/camera/shake.h"

namespace skarvel {

void AddPlayerComponents() {
    // One class a line.
    ComponentTypes::Add<CameraRatio>();
    ComponentTypes::Add<ScreenEffect>();
    ComponentTypes::Add<PunchAberation>();
    ComponentTypes::Add<MoveToCamPos>();
    ComponentTypes::Add<ScreenWipe>();
    ComponentTypes::Add<FollowCam>();
    ComponentTypes::Add<LevelFrame>();
    ComponentTypes::Add<Shake>();
    ComponentTypes::Add<LocalisedShake>();
}

}  // namespace skarvel
