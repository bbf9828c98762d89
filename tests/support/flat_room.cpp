#include "support/flat_room.h"

#include <fmt/core.h>

namespace skarvel {

std::string FlatRoom::Xml(const std::string& elements) const {
    const int floorRow = rows - floorRows;
    return fmt::format(R"(<level w="{}" h="{}" x="{}" y="{}" group="{}">{}{}{}</level>)", columns, rows, x, y, group,
                       Layer("t", {0, floorRow}, fmt::format("Wall:{}", floorRows * columns)),
                       Layer("starts", {startColumn, floorRow}, "PlayerSpawn"), elements);
}

std::string FlatRoom::Layer(const std::string& name, Cell first, const std::string& tiles) const {
    return fmt::format("<{0}>-:{1},{2}</{0}>", name, first.row * columns + first.column, tiles);
}

}  // namespace skarvel
