#pragma once

#include <compare>

namespace skarvel {

inline constexpr float CELL_UNITS = 16;

/// A square of the map. Rows count downward, as in a level file.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

}  // namespace skarvel
