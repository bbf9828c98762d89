#include "support/flat_room.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace skarvel {
namespace {

/// How many cells the tokens of a layer take, each one cell or as many as the count after its last colon.
int CellsOf(const std::string& tiles) {
    int cells = 0;
    for (const std::string& token : Split(tiles, ',')) {
        const std::size_t colon = token.rfind(':');
        cells += colon == std::string::npos ? 1 : ParseInt(token.substr(colon + 1)).value_or(1);
    }
    return cells;
}

}  // namespace

std::string FlatRoom::Xml(const std::string& elements) const {
    const int floorRow = rows - floorRows;
    return fmt::format(R"(<level w="{}" h="{}" x="{}" y="{}" group="{}">{}{}{}</level>)", columns, rows, x, y, group,
                       Layer("t", {0, floorRow}, fmt::format("Wall:{}", floorRows * columns)),
                       Layer("starts", {startColumn, floorRow}, "PlayerSpawn"), elements);
}

std::string FlatRoom::Layer(const std::string& name, Cell first, const std::string& tiles) const {
    const int before = first.row * columns + first.column;
    const int after = columns * rows - before - CellsOf(tiles);
    return fmt::format("<{0}>-:{1},{2}{3}</{0}>", name, before, tiles, after > 0 ? fmt::format(",-:{}", after) : "");
}

}  // namespace skarvel
