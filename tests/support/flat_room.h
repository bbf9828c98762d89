#pragma once

#include <string>

#include "levels/rooms/cell.h"

namespace skarvel {

/// A room that is nothing but a floor, with a start on it.
struct FlatRoom {
    int columns = 24;
    int rows = 8;
    int floorRows = 1;
    int startColumn = 1;
    int x = 0;  ///< In its group, in cells.
    int y = 0;
    std::string group = "0";

    /// The text of its level file, with these further elements.
    std::string Xml(const std::string& elements = "") const;
    /// A layer element whose comma-separated tiles begin at that cell, with empty cells to the end of the room.
    std::string Layer(const std::string& name, Cell first, const std::string& tiles) const;
};

}  // namespace skarvel
