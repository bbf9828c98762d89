#pragma once

#include "engine/data/data_files.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "player/player.h"
#include "support/game_test.h"

namespace skarvel {

/// A boss in its real room.
template <class Boss>
class BossRoomTest : public GameTest {
protected:
    explicit BossRoomTest(const std::string& levelFile) { StartRoom(DataFiles::Read("levels/" + levelFile)); }

    static Boss& TheBoss() { return *Flow().m_CurrentLevelObject->GetAtOrBelow<Boss>(); }

    /// Lets a test watch the fight from where the hero stands, for nothing kills one that is teleporting.
    static void SpareHero() { Hero().m_IsTeleporting = true; }

    void DieAndComeBack() {
        Hero().m_IsTeleporting = false;
        Hero().Die();
        ASSERT_TRUE(RunUntil([] { return !Flow().m_IsPlayerDead; }));
    }

    template <class T>
    static int CountOf() {
        return static_cast<int>(Scenes::FindAll<T>().size());
    }
};

}  // namespace skarvel
