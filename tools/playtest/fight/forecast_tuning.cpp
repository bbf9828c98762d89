/*
 * Gathers the forecast's figures by following the templates: from the level's start to the hero,
 * and from the hero to the bomb that it lays. The fields are looked up by name, so renaming one in
 * the game means changing its string here too. A `LevelStart` instance must exist by then, as the
 * chain begins there.
 */
#include "engine/data/data_error.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_rules.h"
#include "engine/scene/component_type.h"
#include "fight/forecast.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
// From the templates, so that the forecast follows them however they are retuned.
Forecast::Tuning Forecast::Tuning::OfTemplates() {
    const Object& hero = FieldValue<Template>(*LevelStart::Instance(), "m_PlayerPrefab").Prototype();
    const Ref<Player> found = hero.Get<Player>();
    if (!found) throw DataError(fmt::format("the hero's template {} has no Player to forecast", hero.Name()));
    const Player& player = *found;
    const Bomb& bomb = *FieldValue<Template>(player, "m_BombPrefab").Prototype().Get<Bomb>();
    // Full sizes are halved here, and times go from seconds to whole frames. The bomb's half size
    // comes from the player's field, not from the bomb.
    return {
        .heroHalfSize = player.Part<BoxCollider>().Size() / 2,
        .walkSpeed = FieldValue<float>(player, "m_MoveSpeed"),
        .deadlyBlastRange = FieldValue<float>(player, "m_DieRange"),
        .heroBlastPoint = FieldValue<Vec2>(player, "m_DieOffset"),
        .bombHalfSize = FieldValue<float>(player, "m_BombHeight") / 2,
        .bombMiddle = FieldValue<Vec2>(bomb, "m_ExplosionOffset"),
        .rollSpeed = FieldValue<float>(bomb, "m_KickVelocity"),
        .bombBlastRadius = FieldValue<float>(bomb, "m_ExplodeRadius"),
        .fuseFrames = FramesIn(FieldValue<float>(bomb, "m_BombTime")),
        .reactionFrames = FramesIn(FieldValue<float>(bomb, "m_BombReactionDelay")),
        .gravity = PerRun<CollisionRules>().Gravity(),
    };
}

}  // namespace skarvel
