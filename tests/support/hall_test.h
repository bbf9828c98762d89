#pragma once

#include <string>
#include <vector>

#include "support/game_test.h"

namespace skarvel {

/// A test in a plain hall, 24 cells wide, whose floor lies under row 9. The hero starts in a closed nook at the top
/// left, out of everything's way.
class HallTest : public GameTest {
protected:
    static constexpr int FLOOR_ROW = 9;

    struct Tile {
        std::string symbol;
        int column = 0;
        int row = FLOOR_ROW;
    };

    /// The text of the hall's level file, `offset` cells to the right in its group.
    static std::string Hall(const std::vector<Tile>& tiles, int offset = 0);
    void StartHall(const std::vector<Tile>& tiles) { StartRoom(Hall(tiles)); }

    /// The middle of the floor of a cell of the current room.
    static Vec2 FloorOf(float column, float row = FLOOR_ROW);
    /// The placed tiles of a symbol, from the top left.
    static std::vector<Object*> Placed(std::string_view symbol);
    static int CountSpawned(std::string_view name);
    static void PutHeroAt(Vec2 feet);
    /// Explodes a real bomb there, now.
    static void BlastAt(Vec2 point, Vec2 roll = {});
};

}  // namespace skarvel
