/*
 * Registers the components of the last boss and the mid boss with ComponentTypes, one Add for each
 * class, as the sixth group that AddGameComponents calls. A new boss component needs an Add here
 * as well as its include; with the include alone it compiles but stays unregistered.
 */
#include "app/components/game_components.h"
#include "bosses/final/boss_bomb.h"
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_egg.h"
#include "bosses/final/boss_fountain.h"
#include "bosses/final/boss_head.h"
#include "bosses/final/boss_lava_ball.h"
#include "bosses/final/boss_spawn_point.h"
#include "bosses/final/boss_weak_point.h"
#include "bosses/mid/mid_boss_cage.h"
#include "bosses/mid/mid_boss_projectile.h"
#include "bosses/mid/mid_boss_spike_ball.h"
#include "bosses/mid/mid_boss_sprite_object.h"
#include "bosses/mid/midboss.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddBossComponents() {
    ComponentTypes::Add<BossBomb>();
    ComponentTypes::Add<BossController>();
    ComponentTypes::Add<BossEgg>();
    ComponentTypes::Add<BossFountain>();
    ComponentTypes::Add<BossHead>();
    ComponentTypes::Add<BossLavaBall>();
    ComponentTypes::Add<BossSpawnPoint>();
    ComponentTypes::Add<BossWeakPoint>();
    // MidBossDoor, like MidBossWall below, has no include of its own name and comes in through one
    // of the others.
    ComponentTypes::Add<MidBossDoor>();
    ComponentTypes::Add<MidBossProjectile>();
    ComponentTypes::Add<MidBossSpikeBall>();
    ComponentTypes::Add<MidBossSpriteObject>();
    ComponentTypes::Add<MidBossWall>();
    ComponentTypes::Add<Midboss>();
}

}  // namespace skarvel
