#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace skarvel {

inline constexpr float CELL_UNITS = 16;

/// A square of the map. Rows count downward, as in a level file.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(Cell cell) const {
        constexpr int ROW_SHIFT_BITS = 20;
        return std::hash<long long>()(static_cast<long long>(cell.row) << ROW_SHIFT_BITS ^ cell.column);
    }
};

}  // namespace skarvel
