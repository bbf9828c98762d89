/*
 * Registers the enemies, hazards, turrets and wildlife, together with helpers such as Spawner and
 * ProximityToPlayer, so that data can use them. The 23 enemy headers supply 24 classes, so
 * includes and Adds do not pair up one to one.
 */
#include "app/components/game_components.h"
#include "enemies/enemy_control.h"
#include "enemies/flyers/angle_bounce.h"
#include "enemies/flyers/diagonal_skull.h"
#include "enemies/flyers/ghost.h"
#include "enemies/hazards/big_saw.h"
#include "enemies/hazards/blocking_magic.h"
#include "enemies/hazards/burning_sauce.h"
#include "enemies/hazards/deflector.h"
#include "enemies/hazards/lava_ball.h"
#include "enemies/hazards/lava_tile.h"
#include "enemies/hazards/spike.h"
#include "enemies/proximity_to_player.h"
#include "enemies/spawner.h"
#include "enemies/turrets/cannon.h"
#include "enemies/turrets/flower.h"
#include "enemies/walkers/charge.h"
#include "enemies/walkers/jump_patrol.h"
#include "enemies/walkers/partol_follow.h"
#include "enemies/walkers/patrol.h"
#include "enemies/walkers/turnip.h"
#include "enemies/wildlife/banjo_guy.h"
#include "enemies/wildlife/fire_fly.h"
#include "enemies/wildlife/mill_around.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddEnemyComponents() {
    ComponentTypes::Add<EnemyControl>();
    ComponentTypes::Add<AngleBounce>();
    ComponentTypes::Add<DiagonalSkull>();
    ComponentTypes::Add<Ghost>();
    ComponentTypes::Add<BigSaw>();
    ComponentTypes::Add<BlockingMagic>();
    ComponentTypes::Add<BurningSauce>();
    ComponentTypes::Add<Deflector>();
    // BossController also holds references to this class, so a change to it can reach the last
    // boss. BossLavaBall is a separate type in the boss group.
    ComponentTypes::Add<LavaBall>();
    ComponentTypes::Add<LavaTile>();
    ComponentTypes::Add<Spike>();
    ComponentTypes::Add<ProximityToPlayer>();
    ComponentTypes::Add<Spawner>();
    ComponentTypes::Add<Cannon>();
    ComponentTypes::Add<Flower>();
    // Dart is the one class here without an include of its own name.
    ComponentTypes::Add<Dart>();
    ComponentTypes::Add<Charge>();
    ComponentTypes::Add<JumpPatrol>();
    // The class and its header partol_follow.h share this spelling, so a rename has to reach both,
    // and any data that names the class.
    ComponentTypes::Add<PartolFollow>();
    ComponentTypes::Add<Patrol>();
    ComponentTypes::Add<Turnip>();
    ComponentTypes::Add<BanjoGuy>();
    ComponentTypes::Add<FireFly>();
    ComponentTypes::Add<MillAround>();
}

}  // namespace skarvel
