/*
 * Sweeps a laser along a row of lava balls from one end to the other, then fires the balls in the
 * same order. BuildLavaBallRow has to run first, since AttackPattern3 takes the ends of the sweep
 * from the row. One sequence animates m_LaserAim and m_LaserThickness, and AimLaser turns these
 * into the beam's rotation and scale on each update. StopLaser clears up, whether the sequence is
 * killed or a stun cuts in.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_head.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/utils/utils.h"
#include "enemies/hazards/lava_ball.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr Vec2 MOUTH_OFFSET{0, -4};
constexpr Vec2 AIM_OFFSET{0, 16};
constexpr float LAVA_ROW_RISE = 16;
constexpr float BEAM_SPRITE_LENGTH = 16;
// Of the beam's thickness, which the sweep swells from one and shrinks to the other.
constexpr float HAIRLINE = 0.001f;
constexpr float FINER_HAIRLINE = 0.0001f;
constexpr float WIND_UP_SECONDS = 0.85f;
constexpr float SWEEP_SECONDS = 0.6f;
constexpr float SWELL_SECONDS = 0.1f;
constexpr float LAVA_BALL_GAP_SECONDS = 0.12f;

}  // namespace

void BossController::BuildLavaBallRow() {
    for (int index = 0; index < m_LavaBallCount; ++index) {
        Object& ball = SpawnPart(m_LavaBallPrefab);
        // Centres the row on zero: five balls stand at -2 to 2 spacings, four at -1.5 to 1.5.
        const float fromMiddle = index - (m_LavaBallCount - 1) / 2.0f;
        ball.SetLocalPosition({m_LavaBallSpacing * fromMiddle, m_LavaBallHeight + LAVA_ROW_RISE});
        m_LavaBalls.push_back(ball.Get<LavaBall>());
    }
}

void BossController::AttackPattern3() {
    AttackReset();
    const bool fromRight = Utils::CoinFlip();
    m_LaserAim = (fromRight ? m_LavaBalls.back() : m_LavaBalls.front())->Position();
    const Vec2 sweepEnd = (fromRight ? m_LavaBalls.front() : m_LavaBalls.back())->Position();
    m_LaserObject = &SimplePool::Spawn(m_Laser, m_SpawnParent->Position() + m_SpawnPos + MOUTH_OFFSET);
    m_LaserThickness = HAIRLINE;
    // Shapes the new beam at once; until the sequence's first update it would otherwise keep the
    // rotation and scale it was spawned with.
    AimLaser();

    m_Head->SetBobbing(false);
    m_Head->PlayAnimation(BossHead::DOWN_ANIM);
    m_LaserWindup->Owner().SetLocalPosition(m_LaserWindupInitial + MOUTH_OFFSET);
    PlayWingsAnim(WING_FLAP_ANIM);
    ChargeEmitter();
    NewSequence()
        .Id(WIND_UP_TWEENS)
        .Wait(WIND_UP_SECONDS)
        .Call([this] {
            // At 0.85 seconds the beam starts to swell for 0.1 while it sweeps for 0.6; it then
            // thins out for 0.1, and the balls are set off at 1.55.
            ShowLaserSparks(true);
            RequestSound(sounds::BOSS_LASER);
        })
        .Append(Animate(*this).Value(m_LaserAim, sweepEnd, SWEEP_SECONDS).Easing(Ease::IN_OUT_EXPO))
        .Join(Animate(*this).Value(m_LaserThickness, 1, SWELL_SECONDS))
        .Call([this] { ShowLaserSparks(false); })
        .Append(Animate(*this).Value(m_LaserThickness, FINER_HAIRLINE, SWELL_SECONDS))
        .Call([this, fromRight] {
            FireLavaBalls(fromRight);
            m_Head->PlayAnimation(BossHead::STRAIGHT_ANIM);
        })
        .OnUpdate([this] { AimLaser(); })
        .OnKill([this] { StopLaser(); });
}

void BossController::AimLaser() {
    const Vec2 target = m_LaserAim + AIM_OFFSET;
    const Vec2 beam = target - m_LaserObject->Position();
    m_LaserObject->SetRotation(90 - Utils::AngleFromVector2(beam));
    // The sprite is 16 units long, so a target 160 units away gives a length scale of 10.
    m_LaserObject->SetLocalScale({beam.Length() / BEAM_SPRITE_LENGTH, m_LaserThickness});
    if (m_LaserSparks) m_LaserSparks->SetPosition(target);
}

void BossController::ShowLaserSparks(bool shown) {
    if (ParticleSystem* sparks = Found(m_LaserSparks, *this, "a particle system on m_LaserBurn"))
        sparks->SetEmission(shown);
}

void BossController::StopLaser() {
    // Swapping in null means that a second call, as when a stun and OnKill both lead here, does
    // not despawn the same beam twice.
    SimplePool::Despawn(std::exchange(m_LaserObject, nullptr));
    ShowLaserSparks(false);
    RestEmitter();
    m_Head->SetBobbing(true);
}

void BossController::FireLavaBalls(bool fromRight) {
    const Tween row = NewSequence().Id(ATTACK_TWEENS);
    for (int count = 0; count < m_LavaBallCount; ++count) {
        // With five balls, a sweep from the right fires 4, 3, 2, 1, 0, the first after 0.12
        // seconds.
        row.Wait(LAVA_BALL_GAP_SECONDS).Call([ball = m_LavaBalls[fromRight ? m_LavaBallCount - 1 - count : count]] {
            RequestSound(sounds::BOSS_LAVA_SHOT);
            ball->Fire();
        });
    }
}

}  // namespace skarvel
