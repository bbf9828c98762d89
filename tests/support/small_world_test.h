#pragma once

#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "player/player.h"
#include "support/game_test.h"

namespace skarvel {

/// The real game in a world of flat rooms. The first group is a hall that the test furnishes, an annex to its right
/// and a cellar beneath it; after the real checkpoint comes a yard.
class SmallWorldTest : public GameTest {
protected:
    static constexpr int ROOM_COLUMNS = 40;
    static constexpr int ROOM_ROWS = 8;
    static constexpr int STANDING_ROW = 6;

    /// `hall` and `cellar` have a letter for each column of their standing row: see the legend in the source. The hero
    /// starts in column 1 of the hall, whose `wiring` joins tiles of the hall.
    void Play(std::string_view hall, const std::string& wiring = "", std::string_view cellar = "");
    /// A `conn` element between two columns of the standing row.
    static std::string Wire(int sender, int receiver);

    /// Until the hero is there, or has been taken by a pad or by death.
    void WalkTo(int column);
    /// Runs until a pad has taken the hero and given it back, and the screen has had time to clear.
    void AwaitArrival();
    void Press();
    /// Sets a bomb off on the floor.
    void Blast(int column);
    void DieAndReturn();

    /// From the hall's left side, or in the checkpoint room from that room's.
    static int Column();
    static int Gems();
    static bool IsScreenClear();
};

}  // namespace skarvel
