/*
 * Plays the gem burst as a looping tween, each loop spawning a gem, waiting and then updating the
 * counter. The broadcasts carry no amount, and nothing is stored here. A dead hero cancels the
 * pending start in OnFrame, or a running burst at its next CountGem.
 */
#include "objects/treasure/chest_get.h"

#include "core/bus/messenger.h"
#include "core/spawning/spawn_once.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "objects/treasure/chest.h"

namespace skarvel {
namespace {

constexpr float OPENING_SECONDS = 2;

bool IsHeroDead() {
    return LevelStart::Instance()->m_IsPlayerDead;
}

}  // namespace

void ChestGet::Describe(Schema<ChestGet>& schema) {
    schema.Field("m_Spawner", &ChestGet::m_Spawner)
        .Field("m_IntervalTime", &ChestGet::m_IntervalTime)
        .Field("m_Positions", &ChestGet::m_Positions)
        .Method("Play", &ChestGet::Play);
}

void ChestGet::OnEnable() {
    m_Spawner->GetPool();
    m_PendingCall = After(OPENING_SECONDS, [this] { Play(); }).Scaled();
}

void ChestGet::OnFrame() {
    if (IsHeroDead()) m_PendingCall.Kill();
}

void ChestGet::Play() {
    if (IsHeroDead()) return;
    // Two bursts at once would share m_NextGem, so the old one goes before the index returns to 0.
    m_Burst.Kill();
    m_NextGem = 0;
    // With an interval of 0.5, gems appear at 0, 0.5, 1, 1.5 and 2 seconds, each counted 0.5
    // later.
    m_Burst = NewSequence()
                  .Call([this] { SpawnGem(); })
                  .Wait(m_IntervalTime)
                  .Call([this] { CountGem(); })
                  .Loops(Chest::GEM_COUNT);
}

void ChestGet::SpawnGem() {
    // at() throws if m_Positions has fewer entries than the chest has gems.
    m_Spawner->Spawn(Position() + m_Positions.at(m_NextGem++));
}

void ChestGet::CountGem() {
    if (IsHeroDead()) return m_Burst.Kill();
    Messenger<>::Broadcast("SlideUIIn");
    Messenger<>::Broadcast("UpdateItemCountUI");
}

}  // namespace skarvel
