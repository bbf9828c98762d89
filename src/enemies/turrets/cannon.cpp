/*
 * Aims the barrel at the hero every frame and counts down to the next beat, on which the cannon
 * fires. The stun code in cannon_stun.cpp shares m_Stunned and the barrel with it: while the flag
 * is set, that code turns the barrel and this code only keeps the beat. When the clock runs out,
 * the cannon shoots if it can and then announces "SyncedShooting", the message that lets a
 * recovered cannon join in again.
 */
#include "enemies/turrets/cannon.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/despawn_after_time.h"
#include "core/spawning/spawn_once.h"
#include "core/utils/utils.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"
#include "objects/motion/constant_motion.h"
#include "player/camera/shake.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorState RAIL_SHOOT{"Base Layer.Rail_Shoot"};
const AnimatorState SHOOT_BASE{"Base Layer.Shoot_Base"};
const AnimatorState SHOOT_BARREL{"Base Layer.Shoot_Barrel"};
const AnimatorParameter HEATING_PARAM{"Heating"};

constexpr float HEAT_UP_SECONDS = 0.5f;
constexpr float HEAD_START_SECONDS = 1;
constexpr float RUMBLE_AMPLITUDE = 0.5f;
constexpr float RUMBLE_SECONDS = 0.1f;

}  // namespace

void Cannon::Describe(Schema<Cannon>& schema) {
    schema.Needs<TileData>()
        .Field("m_ShotTime", &Cannon::m_ShotTime)
        .Field("m_Sprite", &Cannon::m_Sprite)
        .Field("m_Barrel", &Cannon::m_Barrel)
        .Field("m_Rail", &Cannon::m_Rail)
        .Field("m_Spawner", &Cannon::m_Spawner)
        .Field("m_ElectricitySpawner", &Cannon::m_ElectricitySpawner)
        .Field("m_SparkleSpawner", &Cannon::m_SparkleSpawner)
        .Field("m_CastOffset", &Cannon::m_CastOffset)
        .Field("m_RailAnim", &Cannon::m_RailAnim)
        .Field("m_BaseAnim", &Cannon::m_BaseAnim)
        .Field("m_TurretAnim", &Cannon::m_TurretAnim)
        .Method("Shoot", &Cannon::Shoot)
        .Method("Stun", &Cannon::Stun)
        .Method("Reset", &Cannon::Reset);
}

void Cannon::OnCreate() {
    m_ShotClock = m_ShotTime;
    m_TileData = &Part<TileData>();
}

void Cannon::OnEnable() {
    Listen<"BombExploded">(this, &Cannon::DoJiggle);
    Listen<"SyncedShooting">(this, &Cannon::SyncedShooting);
}

void Cannon::OnFrame() {
    const Ref<Object> hero = FindHero();
    if (!hero || IsHeroDead()) return;
    // During a stun the barrel's rotation belongs to OnStep; aiming here as well would undo the
    // spin and the wobble.
    if (!m_Stunned) m_Barrel->SetRotation(AngleTo(hero->Position()));
    if (IsInCurrentRoom(m_TileData)) RunShotClock();
    // With a shot time of 3, the parameter is on for the last half second, from 2.5 seconds into
    // the wait until the clock is refilled.
    m_TurretAnim->SetBool(HEATING_PARAM, !m_Stunned && m_ShotClock < HEAT_UP_SECONDS);
}

void Cannon::RunShotClock() {
    m_ShotClock -= Clock::Delta();
    if (m_ShotClock > 0) return;
    m_ShotClock = m_ShotTime;
    // The order matters, as this cannon listens for the message too: were it freed from its stun
    // before this test, it would shoot twice on one beat. The message goes out even while it is
    // stunned, so a lone cannon can recover by its own beat.
    if (!m_Stunned) Shoot();
    Messenger<>::Announce("SyncedShooting");
}

void Cannon::Shoot() {
    const Ref<Object> hero = FindHero();
    // Tested ahead of the effects, so a cannon out of view makes no shake, sound or shot, though
    // its beat goes on.
    if (!hero || !IsOnScreen(Position() + m_CastOffset)) return;
    if (LocalisedShake* shake = Found(Get<LocalisedShake>(), *this, "a LocalisedShake")) shake->LocalShake();
    Messenger<float, float, float>::Announce("VibrateParams", Position().x, RUMBLE_AMPLITUDE, RUMBLE_SECONDS);

    Object& shot = m_Spawner->Spawn(m_Spawner->Position());
    const Vec2 aim = hero->Position() + Player::CENTER_OFFSET - m_Barrel->Position();
    // Only the direction is wanted, whatever the distance: a hero 30 to the right of the barrel
    // and 40 below it gives (0.6, -0.8).
    if (ConstantMovement* flight = Found(shot.Get<ConstantMovement>(), *this, "a shot that flies"))
        flight->m_Direction = aim.Normalized();
    if (DespawnAfterTime* end = Found(shot.Get<DespawnAfterTime>(), *this, "a shot that ends")) end->Reset();

    RequestSound(sounds::CANNON_SHOOT);
    m_RailAnim->Play(RAIL_SHOOT);
    m_BaseAnim->Play(SHOOT_BASE);
    m_TurretAnim->Play(SHOOT_BARREL);
}

void Cannon::Reset() {
    m_Stunned = false;
    // With a shot time of 3 the first beat after a reset comes after 2 seconds, and with 1 or less
    // it comes in the first frame that the clock runs.
    m_ShotClock = m_ShotTime - HEAD_START_SECONDS;
    m_Barrel->SetLocalPosition(CENTER);
    Tint(Color::WHITE);
}

float Cannon::AngleTo(Vec2 point) const {
    return 90 - Utils::AngleFromVector2(point - m_Barrel->Position());
}

}  // namespace skarvel
