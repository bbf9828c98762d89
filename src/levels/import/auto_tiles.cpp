/*
 * Reads groups of sprites from the YAML tables, then indexes them by tile name, joining a dark and
 * a light sprite into one tile. The order of a group's sprites matters twice: a paired sprite
 * takes the one after it as its light half, and the earlier of two sprites keeps a name they
 * share.
 */
#include "levels/import/auto_tiles.h"

#include "engine/data/data_files.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

constexpr std::size_t PAIR_SUFFIX_LENGTH = 2;

/// A name that ends in "*" stands for every sprite that begins like it.
std::vector<Sprite> ReadSprites(const DataNode& names) {
    std::vector<Sprite> sprites;
    for (const DataNode& name : names.Items()) {
        const std::string_view text = name.Text();
        const std::vector<Sprite> matches = text.ends_with('*') ? Sprite::StartingWith(text.substr(0, text.size() - 1))
                                                                : std::vector{name.As<Sprite>()};
        // Otherwise a mistyped pattern would add nothing and go unnoticed.
        if (matches.empty()) name.Fail("no sprite matches '" + name.Text() + "'");
        sprites.insert(sprites.end(), matches.begin(), matches.end());
    }
    return sprites;
}

AUTO_TILE_GROUP ReadGroup(const DataNode& node) {
    // The optional keys below fall back to defaults, so a misspelt one would otherwise pass for an
    // absent one.
    node.AllowOnlyKeys({"m_Name", "m_TileType", "m_TileLayer", "m_SortingOrder", "m_Sprites", "m_IsDark"});
    return {node["m_Name"].Text(),
            node.Get("m_TileType", AUTO_TILE_TYPE::STAMP),
            node.Get("m_TileLayer", AUTO_TILE_LAYER::BACKGROUND),
            node.Get("m_SortingOrder", 0),
            ReadSprites(node["m_Sprites"]),
            node.Get("m_IsDark", false)};
}

void IndexSprite(const AUTO_TILE_GROUP& group, std::size_t index, NameMap<AutoTile>& tiles) {
    const Sprite sprite = group.m_Sprites[index];
    std::string name(sprite.Name());
    AutoTile tile{sprite,         sprite,        group.m_TileType, group.m_TileLayer, group.m_SortingOrder,
                  group.m_IsDark, group.m_IsDark};
    if (name.ends_with("_L") || name.ends_with("_D")) {
        // From "wall_D", "wall_L" the first makes the tile "wall" out of both. The second shortens
        // to "wall" too: it stops here if it ends the group, and otherwise its tile, wrongly
        // paired with the next sprite, is dropped by try_emplace.
        if (index + 1 == group.m_Sprites.size()) return;
        name.resize(name.size() - PAIR_SUFFIX_LENGTH);
        tile.light = group.m_Sprites[index + 1];
        // A pair has these flags whatever the group's m_IsDark says; a single sprite takes both
        // from it.
        tile.lighting = true;
        tile.darkness = false;
    }
    tiles.try_emplace(std::move(name), tile);
}

}  // namespace

std::vector<AUTO_TILE_GROUP> LoadAutoTileGroups() {
    std::vector<AUTO_TILE_GROUP> groups;
    for (const std::string& path : DataFiles::List("tables/auto_tiles", ".yaml")) {
        const DataNode file = DataNode::Load(path);
        for (const DataNode& group : file.Items()) groups.push_back(ReadGroup(group));
    }
    return groups;
}

NameMap<AutoTile> IndexAutoTiles(const std::vector<AUTO_TILE_GROUP>& groups) {
    NameMap<AutoTile> tiles;
    for (const AUTO_TILE_GROUP& group : groups)
        for (std::size_t index = 0; index < group.m_Sprites.size(); ++index) IndexSprite(group, index, tiles);
    return tiles;
}

}  // namespace skarvel
