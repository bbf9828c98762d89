/*
 * Turns runs of like tiles into single colliders. RefuseMergeWithoutParts has to see a tile first,
 * because joining dereferences the anchor's collider and belt without a check. MergeTiles then
 * lays the table out as a grid and walks the rows and after them the columns with MergeLine, where
 * the first tile of a run is the anchor that grows and Join strips the parts from those behind it.
 * The merged flag carries over from the rows to the columns, so a tile joined in a row takes no
 * part in a column.
 */
#include "levels/import/tile_merging.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/one_way_platform.h"
#include "engine/scene/template.h"
#include "levels/rooms/cell.h"
#include "objects/platforms/conveyor.h"

namespace skarvel {
namespace {

using Merge = TileData::Merge;

/// A tile two cells long stands in every second cell only, so its run may jump this many empty ones.
constexpr int LONG_TILE_GAP_CELLS = 2;

enum class Along { ROW, COLUMN };

bool IsConveyor(Merge kind) {
    return kind == Merge::CONVEYOR_RIGHT || kind == Merge::CONVEYOR_LEFT;
}

// A 2x1 wall counts as long along a row only; down a column it grows the box by a single cell.
bool IsLong(Merge kind, Along along) {
    return kind == Merge::WALL2x2 || (kind == Merge::WALL2x1 && along == Along::ROW);
}

/// Colliders hang right and down from their cell's corner, so a box that grows moves its centre that way by half.
Vec2 CenterShift(Vec2 growth) {
    return {growth.x / 2, -growth.y / 2};
}

template <class T>
void RemoveFrom(const TileData& tile) {
    if (T* component = tile.Get<T>()) component->Remove();
}

// With 16 units to a cell, a short tile joined along a row adds {16, 0} to the anchor's size and
// {8, 0} to its offset, which leaves the left edge in place. A long one adds {32, 0} and {16, 0}.
void Join(TileData& anchor, TileData& tile, Along along) {
    anchor.merged = tile.merged = true;
    const float length = IsLong(anchor.m_Merge, along) ? 2 * CELL_UNITS : CELL_UNITS;
    const Vec2 growth = along == Along::ROW ? Vec2{length, 0} : Vec2{0, length};

    if (anchor.m_Merge == Merge::CLOUD) RemoveFrom<OneWayPlatform>(tile);
    // A belt keeps an area of its own beside the collider, so both must grow by the same amount or
    // they would no longer match.
    if (IsConveyor(anchor.m_Merge)) {
        Conveyor& belt = *anchor.Get<Conveyor>();
        belt.m_Size += growth;
        belt.m_Center += CenterShift(growth);
        RemoveFrom<Conveyor>(tile);
    }
    BoxCollider& box = *anchor.Get<BoxCollider>();
    box.SetSize(box.Size() + growth);
    box.SetOffset(box.Offset() + CenterShift(growth));
    RemoveFrom<BoxCollider>(tile);
}

/// The tiles of a table's bounding box, row by row, with null for an empty cell: a walk over every cell of the box
/// then costs no search.
class TileGrid {
public:
    TileGrid(const CellTable& tiles, Cell min, Cell max)
        : m_Min(min),
          m_Columns(max.column - min.column + 1),
          m_Cells(std::size_t(m_Columns) * (max.row - min.row + 1)) {
        for (const auto& [cell, tile] : tiles) m_Cells[Index(cell)] = tile.Get();
    }

    TileData* At(Cell cell) const { return m_Cells[Index(cell)]; }

private:
    // The cell must lie within the bounds given to the constructor, as nothing checks it here.
    // With a minimum of column 3, row 5 and 4 columns, the cell at column 4, row 6 gets index 1 *
    // 4 + 1 = 5.
    std::size_t Index(Cell cell) const {
        return std::size_t(cell.row - m_Min.row) * m_Columns + (cell.column - m_Min.column);
    }

    Cell m_Min;
    int m_Columns;
    std::vector<TileData*> m_Cells;
};

void MergeLine(const TileGrid& tiles, Cell first, int cellCount, Along along) {
    const Cell step = along == Along::ROW ? Cell{1, 0} : Cell{0, 1};
    TileData* anchor = nullptr;
    int gap = 0;
    for (Cell cell = first; cellCount-- > 0; cell = cell + step) {
        TileData* tile = tiles.At(cell);
        if (!tile) {
            if (gap == 0) anchor = nullptr;
        } else if (tile->merged || tile->m_Merge == Merge::NONE) {
            // A merged tile may have lost its collider to an anchor in the row pass, so it can
            // neither grow nor be joined again, and the run ends at it.
            anchor = nullptr;
        } else if (anchor && anchor->m_Merge == tile->m_Merge) {
            Join(*anchor, *tile, along);
        } else {
            anchor = tile;
        }
        // Walls of 2x2 at columns 0, 2 and 4 form one run: each sets the gap to 2, and the empty
        // cell after it lowers that to 1 without dropping the anchor. With no long tile before,
        // the gap stays 0 and the first empty cell ends the run.
        gap = tile && anchor && IsLong(anchor->m_Merge, along) ? LONG_TILE_GAP_CELLS : std::max(gap - 1, 0);
    }
}

}  // namespace

void RefuseMergeWithoutParts(TileData& tile) {
    if (tile.m_Merge == Merge::NONE) return;
    const char* missing = !tile.Get<BoxCollider>()                            ? "box collider"
                          : IsConveyor(tile.m_Merge) && !tile.Get<Conveyor>() ? "conveyor"
                                                                              : nullptr;
    if (!missing) return;
    const std::string_view name = Template::NameOfInstance(tile.Owner().Name());
    const std::string place = Template::PlaceOf(name);
    Log::Error("The tile {} ({}) at {},{} of room {} merges but has no {}, so it stands alone", name,
               place.empty() ? "made by the importer" : place, tile.m_TileX, tile.m_TileY, tile.RoomName(), missing);
    // With this kind MergeLine treats the tile as the end of a run, so Join never reaches for the
    // missing part.
    tile.m_Merge = Merge::NONE;
}

void MergeTiles(const CellTable& tiles, Cell min, Cell max) {
    // Fewer than two tiles leave nothing to join, and an empty table returns here before its
    // bounds are used.
    if (tiles.size() < 2) return;
    const TileGrid grid(tiles, min, max);
    for (int row = min.row; row <= max.row; ++row)
        MergeLine(grid, {min.column, row}, max.column - min.column + 1, Along::ROW);
    for (int column = min.column; column <= max.column; ++column)
        MergeLine(grid, {column, min.row}, max.row - min.row + 1, Along::COLUMN);
}

}  // namespace skarvel
