#pragma once

#include <map>

#include "levels/rooms/cell.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

/// The tiles of one layer of a room.
using CellTable = std::map<Cell, Ref<TileData>>;

/// A tile that merges without the parts that merging grows is logged and left to stand alone, unmerged.
void RefuseMergeWithoutParts(TileData& tile);

/// Joins runs of like tiles into one collider each, along rows first and then along columns. `min` and `max` bound
/// the table's cells.
void MergeTiles(const CellTable& tiles, Cell min, Cell max);

}  // namespace skarvel
