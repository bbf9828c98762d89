#include "levels/import/level_file.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/base/strings.h"

namespace skarvel {
namespace {

using Malformed = LevelFile::Malformed;

/// Far more than any room has; a larger number is a mistake that would only exhaust the memory.
constexpr int MAX_CELLS = 1'000'000;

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

int ReadInt(const pugi::xml_node& element, const char* attribute, int min = -MAX_CELLS) {
    const char* text = element.attribute(attribute).value();
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < min || *number > MAX_CELLS)
        throw Malformed(fmt::format("the attribute '{}' of <{}> must be a whole number from {} to {}, not '{}'",
                                    attribute, element.name(), min, MAX_CELLS, text));
    return *number;
}

Cell ReadCell(const pugi::xml_node& element, const char* column, const char* row) {
    return {ReadInt(element, column), ReadInt(element, row)};
}

std::pair<int, int> GetWHOfLevel(const pugi::xml_node& root) {
    return {ReadInt(root, "w", 1), ReadInt(root, "h", 1)};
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
LevelFile::Run ReadRun(std::string_view token, int firstCell) {
    const std::size_t colon = token.rfind(':');
    const std::string_view countText = colon == token.npos ? "" : token.substr(colon + 1);
    const std::optional<int> count = countText.empty() ? 1 : ParseInt(countText);
    if (!count || *count > MAX_CELLS - firstCell) throw Malformed(fmt::format("the token '{}' has a bad count", token));

    LevelFile::Run run{std::string(token.substr(0, colon)), firstCell, std::max(*count, 0)};
    run.mirrored = std::erase(run.symbol, '+') > 0;
    return run;
}

LevelFile::TileLayer ReadLayer(const pugi::xml_node& element, std::string_view room) {
    LevelFile::TileLayer layer{element.name()};
    const std::string_view tokens = element.child_value();
    if (tokens.empty()) return layer;
    int cursor = 0;
    for (const std::string& written : Split(tokens, ',')) {
        const Substitution token = Substitute(room, written);
        LevelFile::Run run = ReadRun(token.replacement, cursor);
        run.columnShift = token.columnShift;
        cursor += run.count;
        if (!Contains(token.replacement, EMPTY_CELL)) layer.runs.push_back(std::move(run));
    }
    return layer;
}

}  // namespace

LevelFile LevelFile::Parse(const std::string& xml, const std::string& roomName) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Malformed(fmt::format("{} at character {}", result.description(), result.offset));
    const pugi::xml_node root = document.document_element();

    LevelFile file;
    std::tie(file.width, file.height) = GetWHOfLevel(root);
    std::tie(file.x, file.y) = GetXYOfLevel(root);
    file.group = root.attribute("group").value();
    if (const std::string_view links = root.attribute("links").value(); !links.empty()) file.links = Split(links, ',');

    for (const pugi::xml_node& element : root.children()) {
        const std::string_view name = element.name();
        if (name == "conn")
            file.elements.emplace_back(Connection{ReadCell(element, "sx", "sy"), ReadCell(element, "mx", "my")});
        else if (name == "path")
            file.elements.emplace_back(Path{ReadCell(element, "x", "y"), element.attribute("pts").value()});
        else if (element.type() == pugi::node_element)
            file.elements.emplace_back(ReadLayer(element, roomName));
    }
    return file;
}

}  // namespace skarvel
