/*
 * Walks the rim of a set of solid cells and gathers the free cells beside it. `PixelOutline`
 * drives `WalkPerimeter`, which calls `Step` at each corner point; `Step` packs the four
 * surrounding cells into a number that `WayOn` turns into a direction.
 */
#include "levels/rooms/marching_squares.h"

#include <array>

namespace skarvel {
namespace {

using Dir = MarchingSquares::Dir;

constexpr Cell UPPER_LEFT{-1, -1};
constexpr Cell UPPER_RIGHT{0, -1};
constexpr Cell LOWER_RIGHT{0, 0};
constexpr Cell LOWER_LEFT{-1, 0};
constexpr std::array SURROUND{UPPER_LEFT, UPPER_RIGHT, LOWER_RIGHT, LOWER_LEFT};

/// By `Dir`.
constexpr std::array<Cell, 5> MOVES{{{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

/// `solids` has bit 1 for the upper left cell, 2 upper right, 4 lower left and 8 lower right.
Dir WayOn(int solids, Dir cameBy) {
    // Each answer keeps a solid cell on the left hand. If just the lower right cell is solid, 8
    // leads down along its side; at the next point that cell is the upper right one, and 2 leads
    // right.
    switch (solids) {
        case 1:
        case 5:
        case 13:
            return Dir::Up;
        case 2:
        case 3:
        case 7:
            return Dir::Right;
        case 4:
        case 12:
        case 14:
            return Dir::Left;
        case 8:
        case 10:
        case 11:
            return Dir::Down;
        // In 6 and 9 two solid cells meet only diagonally, so the arrival direction decides which
        // way stays with the cell followed so far.
        case 6:
            return cameBy == Dir::Up ? Dir::Left : Dir::Right;
        case 9:
            return cameBy == Dir::Right ? Dir::Up : Dir::Down;
        default:
            return Dir::None;
    }
}

}  // namespace

void MarchingSquares::AddTile(Cell cell) {
    tiles.insert(cell);
    if (cell.column < topLeft.column && cell.row < topLeft.row) topLeft = cell;
}

void MarchingSquares::Step(Cell corner) {
    const int solids = IsPixelSolid(corner + UPPER_LEFT) | IsPixelSolid(corner + UPPER_RIGHT) << 1 |
                       IsPixelSolid(corner + LOWER_LEFT) << 2 | IsPixelSolid(corner + LOWER_RIGHT) << 3;
    prev = next;
    next = WayOn(solids, prev);
}

std::vector<Cell> MarchingSquares::WalkPerimeter() {
    std::vector<Cell> corners;
    if (tiles.empty()) return corners;
    Cell corner = topLeft;
    do {
        Step(corner);
        corners.push_back(corner);
        corner = corner + MOVES[static_cast<int>(next)];
    } while (corner != topLeft && corners.size() < tiles.size() + 2);
    return corners;
}

std::vector<Cell> MarchingSquares::PixelOutline() {
    std::vector<Cell> outline;
    std::unordered_set<Cell, CellHash> seen;
    // Neighbouring corner points share cells, so `seen` admits each free cell once, in the order
    // of first contact.
    for (Cell corner : WalkPerimeter())
        for (Cell offset : SURROUND)
            if (const Cell cell = corner + offset; !IsPixelSolid(cell) && seen.insert(cell).second)
                outline.push_back(cell);
    finished = true;
    return outline;
}

}  // namespace skarvel
