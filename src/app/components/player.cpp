/*
 * Registers the player's components along with those for the camera, input, bombs, rumble and
 * moving bodies, as the third group that AddGameComponents calls. The 20 player headers supply 25
 * classes, so a header such as velocity_drivers.h is needed although no Add has its name.
 */
#include "player/player.h"

#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "player/bodies/launch.h"
#include "player/bodies/velocity_drivers.h"
#include "player/bomb.h"
#include "player/bomb_count.h"
#include "player/bomb_response.h"
#include "player/camera/camera_ratio.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"
#include "player/camera/move_to_cam_pos.h"
#include "player/camera/punch_aberation.h"
#include "player/camera/screen_effect.h"
#include "player/camera/screen_wipe.h"
#include "player/camera/shake.h"
#include "player/input/joystick.h"
#include "player/input/switch_joy_con_helper.h"
#include "player/kick_barrel.h"
#include "player/player_idle_loop.h"
#include "player/rumble/rumble_sources.h"
#include "player/rumble/vibration.h"

namespace skarvel {

void AddPlayerComponents() {
    ComponentTypes::Add<CameraRatio>();
    ComponentTypes::Add<ScreenEffect>();
    // The spelling with one r is that of the class, and the header's name shares it, so a rename
    // has to change both.
    ComponentTypes::Add<PunchAberation>();
    ComponentTypes::Add<MoveToCamPos>();
    ComponentTypes::Add<ScreenWipe>();
    ComponentTypes::Add<FollowCam>();
    ComponentTypes::Add<LevelFrame>();
    ComponentTypes::Add<Shake>();
    ComponentTypes::Add<LocalisedShake>();
    ComponentTypes::Add<Player>();
    ComponentTypes::Add<PlayerIdleLoop>();
    // PlayerInput is registered apart from Player and has no include of its own name.
    ComponentTypes::Add<PlayerInput>();
    ComponentTypes::Add<Joystick>();
    ComponentTypes::Add<SwitchJoyConHelper>();
    // Bomb and BossBomb are separate types; the latter is registered with the bosses.
    ComponentTypes::Add<Bomb>();
    ComponentTypes::Add<BombCount>();
    ComponentTypes::Add<BombResponse>();
    ComponentTypes::Add<KickBarrel>();
    ComponentTypes::Add<Vibration>();
    ComponentTypes::Add<LocalVibrate>();
    ComponentTypes::Add<ProximityVibrate>();
    ComponentTypes::Add<Launch>();
    ComponentTypes::Add<ArtificialFall>();
    ComponentTypes::Add<Pushable>();
    ComponentTypes::Add<VelocityModifier>();
}

}  // namespace skarvel
