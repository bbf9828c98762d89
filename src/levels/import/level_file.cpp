#include "levels/import/level_file.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/base/strings.h"

namespace skarvel {
namespace {

using Malformed = LevelFile::Malformed;

/// In cells, either way, far beyond any room's place in its group or any cell that a connection names.
constexpr int FARTHEST_CELL = 1'000'000;
/// Twenty times the largest room. A larger one would take seconds to build and no camera could show it.
constexpr int LARGEST_ROOM_CELLS = 100'000;
/// Twenty times as many as the fullest room places in all its layers together. Each layer may fill the room, and a
/// file of a few bytes with many layers would otherwise build millions of tiles.
constexpr int MOST_TILES = 100'000;
constexpr std::string_view ROOT_ELEMENT = "level";

struct Substitution {
    std::string_view room;
    std::string_view token;
    std::string_view replacement;
    int columnShift = 0;
};

constexpr std::string_view EMPTY_CELL = "-";
constexpr Substitution SUBSTITUTIONS[] = {
    {"R3G9_gun_pip_b", "LavaBall", EMPTY_CELL},          {"R3G9_gun_pip_b", "LavaBall2", EMPTY_CELL},
    {"boss_egg_end_challenge", "LavaBall3", EMPTY_CELL}, {"boss_egg_burndart", "DartTrapR", "LavaWall3"},
    {"boss_egg_burndart", "DartTrapL", "LavaWall1", 1},
};

int ReadInt(const pugi::xml_node& element, const char* attribute, int min = -FARTHEST_CELL, int max = FARTHEST_CELL) {
    const char* text = element.attribute(attribute).value();
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < min || *number > max)
        throw Malformed(fmt::format("the attribute '{}' of <{}> must be a whole number from {} to {}, not '{}'",
                                    attribute, element.name(), min, max, text));
    return *number;
}

Cell ReadCell(const pugi::xml_node& element, const char* column, const char* row) {
    return {ReadInt(element, column), ReadInt(element, row)};
}

std::pair<int, int> GetWHOfLevel(const pugi::xml_node& root) {
    const int width = ReadInt(root, "w", 1, LARGEST_ROOM_CELLS);
    const int height = ReadInt(root, "h", 1, LARGEST_ROOM_CELLS);
    if (static_cast<long long>(width) * height > LARGEST_ROOM_CELLS)
        throw Malformed(fmt::format("a room of {} × {} cells is larger than the {} cells that a room may have", width,
                                    height, LARGEST_ROOM_CELLS));
    return {width, height};
}

/// The one element at the top of the file: the parser alone would take several, and any name.
pugi::xml_node RootOf(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    if (root.name() != ROOT_ELEMENT)
        throw Malformed(fmt::format("the file's element must be <{}>, not <{}>", ROOT_ELEMENT, root.name()));
    for (pugi::xml_node next = root.next_sibling(); next; next = next.next_sibling())
        if (next.type() == pugi::node_element)
            throw Malformed(
                fmt::format("the file holds a second element, <{}>, after <{}>", next.name(), ROOT_ELEMENT));
    return root;
}

std::pair<int, int> GetXYOfLevel(const pugi::xml_node& root) {
    return {ReadInt(root, "x"), ReadInt(root, "y")};
}

Substitution Substitute(std::string_view room, std::string_view token) {
    for (const Substitution& substitution : SUBSTITUTIONS)
        if (substitution.room == room && substitution.token == token) return substitution;
    return {room, token, token};
}

/// A token is a symbol, with a "+" to mirror it and with ":" and a count to repeat it.
LevelFile::Run ReadRun(std::string_view token, int firstCell, int cellCount) {
    const std::size_t colon = token.rfind(':');
    const std::string_view countText = colon == token.npos ? "" : token.substr(colon + 1);
    const std::optional<int> count = countText.empty() ? 1 : ParseInt(countText);
    if (!count) throw Malformed(fmt::format("the token '{}' has a bad count", token));
    if (*count > cellCount - firstCell)
        throw Malformed(
            fmt::format("the token '{}' at cell {} goes past the room's {} cells", token, firstCell, cellCount));

    LevelFile::Run run{std::string(token.substr(0, colon)), firstCell, std::max(*count, 0)};
    run.mirrored = std::erase(run.symbol, '+') > 0;
    return run;
}

/// A layer covers the room cell by cell: one that stopped short, or went on below it, was written wrongly.
LevelFile::TileLayer ReadLayer(const pugi::xml_node& element, std::string_view room, int cellCount) {
    LevelFile::TileLayer layer{element.name()};
    const std::string_view tokens = element.child_value();
    int cursor = 0;
    for (const std::string& written : tokens.empty() ? std::vector<std::string>{} : Split(tokens, ',')) {
        const Substitution token = Substitute(room, written);
        LevelFile::Run run = ReadRun(token.replacement, cursor, cellCount);
        run.columnShift = token.columnShift;
        cursor += run.count;
        if (!Contains(token.replacement, EMPTY_CELL)) layer.runs.push_back(std::move(run));
    }
    if (cursor != cellCount)
        throw Malformed(
            fmt::format("the layer <{}> ends after {} of the room's {} cells", layer.name, cursor, cellCount));
    return layer;
}

int PlacedTiles(const LevelFile::TileLayer& layer) {
    int tiles = 0;
    for (const LevelFile::Run& run : layer.runs) tiles += run.count;
    return tiles;
}

void ReadElements(const pugi::xml_node& root, const std::string& roomName, LevelFile& file) {
    int tiles = 0;
    for (const pugi::xml_node& element : root.children()) {
        const std::string_view name = element.name();
        if (name == "conn") {
            file.elements.emplace_back(
                LevelFile::Connection{ReadCell(element, "sx", "sy"), ReadCell(element, "mx", "my")});
        } else if (name == "path") {
            file.elements.emplace_back(LevelFile::Path{ReadCell(element, "x", "y"), element.attribute("pts").value()});
        } else if (element.type() == pugi::node_element) {
            LevelFile::TileLayer layer = ReadLayer(element, roomName, file.width * file.height);
            tiles += PlacedTiles(layer);
            if (tiles > MOST_TILES)
                throw Malformed(
                    fmt::format("its layers place more than the {} tiles that a room may have", MOST_TILES));
            file.elements.emplace_back(std::move(layer));
        }
    }
}

}  // namespace

LevelFile LevelFile::Parse(const std::string& xml, const std::string& roomName) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Malformed(fmt::format("{} at character {}", result.description(), result.offset));
    const pugi::xml_node root = RootOf(document);

    LevelFile file;
    std::tie(file.width, file.height) = GetWHOfLevel(root);
    std::tie(file.x, file.y) = GetXYOfLevel(root);
    file.group = root.attribute("group").value();
    if (const std::string_view links = root.attribute("links").value(); !links.empty()) file.links = Split(links, ',');
    ReadElements(root, roomName, file);
    return file;
}

}  // namespace skarvel
