#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "levels/rooms/cell.h"

namespace skarvel {

/// The contents of a room's XML file. All of it is read before anything is built, so a broken file builds nothing.
struct LevelFile {
    /// Says which attribute or token is wrong.
    struct Malformed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Equal tiles in cells that follow each other, row after row.
    struct Run {
        std::string symbol;
        int firstCell = 0;
        int count = 1;
        bool mirrored = false;
        int columnShift = 0;  ///< How far right of its cell the tile really goes.
    };

    struct TileLayer {
        std::string name;
        std::vector<Run> runs;
    };

    /// The tile at `second` keeps one link for all its connections, so that is where a sender stands.
    struct Connection {
        Cell first;
        Cell second;
    };

    struct Path {
        Cell cell;
        std::string points;
    };

    /// `roomName` matters because a few rooms have tokens replaced.
    static LevelFile Parse(const std::string& xml, const std::string& roomName);

    int width = 0;
    int height = 0;
    int x = 0;  ///< Of the top-left cell within the group.
    int y = 0;  ///< Counted upward.
    std::string group;
    std::vector<std::string> links;
    std::vector<std::variant<TileLayer, Connection, Path>> elements;
};

}  // namespace skarvel
