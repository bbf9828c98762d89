/*
 * Lays eggs on two of the body segments and keeps a count of minions to hold against m_SpawnCount.
 * AttackPattern4 spreads its eggs over time through SpawnPattern1, which a recovering boss also
 * uses. Spawn points stay in m_BugSpawnPoints until ClearBugs returns them to the pool, while
 * DespawnHappened lowers only the count.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_spawn_point.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/utils/utils.h"

namespace skarvel {
namespace {

constexpr float WAVE_GAP_SECONDS = 0.5f;
constexpr Vec2 EGG_RISE{0, 32};

}  // namespace

void BossController::AttackPattern4() {
    AttackReset();
    PlayWingsAnim(WING_RAISE_ANIM);
    // The wait comes first: with m_SpawnCount at 4, eggs are tried at 0.5, 1, 1.5 and 2 seconds.
    NewSequence().Id(ATTACK_TWEENS).Wait(WAVE_GAP_SECONDS).Call([this] { SpawnPattern1(1); }).Loops(m_SpawnCount);
}

void BossController::SpawnPattern1(int count) {
    const int allowance = std::min(m_SpawnCount - m_SpawnedCount - count + 1, count);
    if (allowance < 1) return;
    m_SpawnedCount += allowance;
    for (int made = 0; made < count; ++made) {
        const BodySegment& segment = m_Segments[Utils::CoinFlip() ? 2 : 3];
        Object& egg = SimplePool::Spawn(m_SpawnPoint, Position());
        egg.SetParent(segment.m_Segment);
        egg.SetLocalPosition(ChooseNewPointLoc(segment) + EGG_RISE);
        m_BugSpawnPoints.push_back(egg.Get<BossSpawnPoint>());
        m_BugSpawnPoints.back()->Setup(this);
        m_BugSpawnPoints.back()->Play();
        RequestSound(sounds::BOSS_SPAWN_BUG);
    }
}

void BossController::ClearBugs() {
    for (const Ref<BossSpawnPoint>& point : m_BugSpawnPoints) {
        point->Reset();
        SimplePool::Despawn(point->Owner());
    }
    m_BugSpawnPoints.clear();
    m_SpawnedCount = 0;
}

void BossController::DespawnHappened() {
    // Stays at zero if a report comes after ClearBugs has already reset the count.
    m_SpawnedCount = std::max(0, m_SpawnedCount - 1);
}

}  // namespace skarvel
