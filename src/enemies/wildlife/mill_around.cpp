/*
 * Alternates timed walks with timed pauses and keeps the creature between two x limits. The limits
 * are measured once, on the first frame, by probing points outwards from where it stands, so they
 * do not follow later changes to the level. Walk and Rest each run down their own clock, then draw
 * a random length for the other and hand over.
 */
#include "enemies/wildlife/mill_around.h"

#include <algorithm>

#include "core/utils/utils.h"
#include "enemies/enemy_control.h"
#include "enemies/surroundings.h"
#include "enemies/walkers/footing.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorState WALK{"Base Layer.Walk"};
const AnimatorState PECK{"Base Layer.Peck"};
const AnimatorState LOOK{"Base Layer.Look"};

constexpr float TURN_CHANCE = 0.75f;
constexpr float SCAN_STRIDE = 16;
constexpr int MAX_SCAN_STRIDES = 102;
constexpr Vec2 WALL_SCAN_OFFSET{0, 6};
constexpr Vec2 FLOOR_SCAN_OFFSET{0, -1};
constexpr float WALL_MARGIN = 8;
constexpr float LEDGE_MARGIN = 24;

/// Strides sideways for as long as the points are `solid`, or are not, and gives the x at which that ends.
float ScanWhile(bool solid, Vec2 point, float heading) {
    // The starting point is tested too, so a start that already fails gives back its own x.
    // Otherwise the result is the first failing probe: from x 100 heading right, a floor that ends
    // at 130 is probed at 100, 116 and 132, and gives 132.
    for (int strides = 0; strides < MAX_SCAN_STRIDES; ++strides) {
        if ((Physics::OverlapPoint(point, OBSTACLE_LAYERS) != nullptr) != solid) return point.x;
        point.x += heading * SCAN_STRIDE;
    }
    Log::Warning("plumkin init failed");
    return point.x;
}

}  // namespace

void MillAround::Describe(Schema<MillAround>& schema) {
    schema.Needs<Body>()
        .Needs<EnemyControl>()
        .Field("m_PlayOnAwake", &MillAround::m_PlayOnAwake)
        .Field("m_Speed", &MillAround::m_Speed)
        .Field("m_Renderer", &MillAround::m_Renderer)
        .Field("m_Anim", &MillAround::m_Anim)
        .Field("m_MinTime", &MillAround::m_MinTime)
        .Field("m_MaxTime", &MillAround::m_MaxTime)
        .Field("m_MinWaitTime", &MillAround::m_MinWaitTime)
        .Field("m_MaxWaitTime", &MillAround::m_MaxWaitTime)
        .Method("Turn", &MillAround::Turn)
        .Method("Stop", &MillAround::Stop);
}

void MillAround::OnCreate() {
    m_IsPatrolling = m_PlayOnAwake;
    m_WalkClock = m_MinTime;
    m_RigidBody = &Part<Body>();
    m_EnemyControl = &Part<EnemyControl>();
}

void MillAround::MeasureWalkway() {
    const auto wall = [this](float heading) { return ScanWhile(false, Position() + WALL_SCAN_OFFSET, heading); };
    const auto ledge = [this](float heading) { return ScanWhile(true, Position() + FLOOR_SCAN_OFFSET, heading); };
    // The nearer of wall and ledge wins on each side, hence max on the left and min on the right.
    // A ledge margin wider than one stride makes up for the overshoot of the scan: 132 - 24 = 108
    // is still short of an edge at 130.
    m_xMin = std::max(wall(-1) + WALL_MARGIN, ledge(-1) + LEDGE_MARGIN);
    m_xMax = std::min(wall(1) - WALL_MARGIN, ledge(1) - LEDGE_MARGIN);
}

void MillAround::OnFrame() {
    // Blasts reach it in any room.
    m_EnemyControl->SetActivated(true);
    if (m_IsPatrolling)
        Walk();
    else
        Rest();

    // Turns only when it heads outwards, so it does not flip back and forth while it stands beyond
    // a limit. Coming after Rest, this also undoes a random turn towards the near end before the
    // sprite shows it.
    if (m_GoingRight ? Position().x >= m_xMax : Position().x <= m_xMin) Turn();
    m_Renderer->flipX = !m_GoingRight;
}

void MillAround::Walk() {
    WalkAt(*m_RigidBody, m_Speed * Heading(m_GoingRight));
    m_WalkClock -= Clock::Delta();
    if (m_WalkClock >= 0) return;
    m_WaitClock = Random::Range(m_MinWaitTime, m_MaxWaitTime);
    // The body keeps its walking speed until Rest stops it on the next frame.
    m_IsPatrolling = false;
    m_Anim->Play(Utils::CoinFlip() ? PECK : LOOK);
}

void MillAround::Rest() {
    WalkAt(*m_RigidBody, 0);
    m_WaitClock -= Clock::Delta();
    if (m_WaitClock >= 0) return;
    m_WalkClock = Random::Range(m_MinTime, m_MaxTime);
    m_IsPatrolling = true;
    m_Anim->Play(WALK);
    if (Random::Range(0, 1) < TURN_CHANCE) Turn();
}

void MillAround::Stop() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
}

}  // namespace skarvel
