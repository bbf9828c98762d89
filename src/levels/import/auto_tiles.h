#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/render/sprite.h"

namespace skarvel {

enum class AUTO_TILE_TYPE { STAMP, SOLID_TILE };
enum class AUTO_TILE_LAYER { BACKGROUND, FOREGROUND, INTERACTABLE_ENV };

constexpr auto EnumNames(AUTO_TILE_TYPE) {
    return std::array{"STAMP", "SOLID_TILE"};
}

constexpr auto EnumNames(AUTO_TILE_LAYER) {
    return std::array{"BACKGROUND", "FOREGROUND", "INTERACTABLE_ENV"};
}

/// Sprites that a level file may place without a template of their own, as "auto_" and the sprite's name.
struct AUTO_TILE_GROUP {
    std::string m_Name;
    AUTO_TILE_TYPE m_TileType = AUTO_TILE_TYPE::STAMP;
    AUTO_TILE_LAYER m_TileLayer = AUTO_TILE_LAYER::BACKGROUND;
    int m_SortingOrder = 0;
    std::vector<Sprite> m_Sprites;  ///< A lit tile is two in a row: the dark one ends in "_D", the light one in "_L".
    bool m_IsDark = false;
};

/// All that makes one auto tile.
struct AutoTile {
    Sprite dark;
    Sprite light;
    AUTO_TILE_TYPE type = AUTO_TILE_TYPE::STAMP;
    AUTO_TILE_LAYER layer = AUTO_TILE_LAYER::BACKGROUND;
    int sortingOrder = 0;
    bool lighting = false;
    bool darkness = false;
};

/// The groups in `data/tables/auto_tiles/`.
std::vector<AUTO_TILE_GROUP> LoadAutoTileGroups();
/// The first sprite that offers a name decides what the name means.
NameMap<AutoTile> IndexAutoTiles(const std::vector<AUTO_TILE_GROUP>& groups);

}  // namespace skarvel
