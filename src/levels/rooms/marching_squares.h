#pragma once

#include <limits>
#include <unordered_set>
#include <vector>

#include "levels/rooms/cell.h"

namespace skarvel {

/// Traces the rim of a set of solid cells. A corner point is named by the cell whose top-left corner it is.
class MarchingSquares {
public:
    enum class Dir { None, Up, Left, Down, Right };

    void AddTile(Cell cell);
    bool IsPixelSolid(Cell cell) const { return tiles.contains(cell); }

    /// Chooses the way on from a corner point by the four cells around it.
    void Step(Cell corner);
    /// The corner points along the rim, at most two more than there are solid cells.
    std::vector<Cell> WalkPerimeter();
    /// The free cells that touch those corner points.
    std::vector<Cell> PixelOutline();

    bool finished = false;

private:
    std::unordered_set<Cell, CellHash> tiles;
    Cell topLeft{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    Dir prev = Dir::None;
    Dir next = Dir::None;
};

}  // namespace skarvel
