/*
 * Collects the cells that a group's rooms fill and places outline tiles around them. InitOutline
 * must run before AddOutlineTile, which uses the marching squares unchecked; once the rooms' tiles
 * are in, Outline has the importer build the result under one holder object.
 */
#include "levels/rooms/level_group.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"

namespace skarvel {
namespace {

constexpr const char* OUTLINE_TILE = "Outline_tile";

/// Templates whose sprites stand in a room without being part of its shape.
constexpr std::array BANNED_FROM_OUTLINE{
    "Flower",           "Flower_offset", "MidBoss",      "Idol_Gem",     "Sawblade_Off", "SpearGuy",
    "Chest_Green",      "Chest_Green2",  "Boss",         "Worker",       "Worker_cap",   "Worker_plumkin",
    "Worker_hardhat_1", "Worker_Idle",   "Worker_Idle2", "Worker_Idle3", "Worker_light", "Worker_sauce_eat",
    "Worker_shrunken",  "Worker_skull",  "Foliage11",    "Foliage12",    "Foliage13",    "Foliage14",
    "BGPipes1"};

constexpr std::pair<std::string_view, Vec2> OVERRIDE_SIZE[] = {{"Toggle_Button", {48, 16}}};

// The override applies only to a tile that has a renderer. With no renderer or no sprite the size
// is zero, and AddOutlineTile still marks the tile's own cell.
Vec2 VisibleSize(const Object& tile) {
    const SpriteRenderer* renderer = tile.GetAtOrBelow<SpriteRenderer>();
    if (!renderer) return {};
    for (const auto& [name, size] : OVERRIDE_SIZE)
        if (name == Template::NameOfInstance(tile.Name())) return size;
    return renderer->sprite ? renderer->sprite.Size() : Vec2{};
}

}  // namespace

void LevelGroup::InitOutline() {
    // A repeated call keeps the cells gathered so far and makes no second holder.
    if (m_MarchingSquares) return;
    m_MarchingSquares.emplace();
    m_OutlineHolder = &Object::Create("outline", &Owner());
}

void LevelGroup::AddOutlineTile(Cell cell, const Object& tile, float scale, const Level& room) {
    if (std::ranges::find(BANNED_FROM_OUTLINE, Template::NameOfInstance(tile.Name())) != BANNED_FROM_OUTLINE.end())
        return;
    // The room's m_Y counts upward and rows count downward, so it is negated: in a room at 10, 4
    // the cell 2, 3 becomes column 12, row -1 of the group.
    const Cell first = cell + Cell{room.m_X, -room.m_Y};
    const Vec2 cells = VisibleSize(tile) / scale;
    if (cells.x <= 1 && cells.y <= 1) return m_MarchingSquares->AddTile(first);
    // At a scale of 16 a 48 by 16 button covers 3 by 1 cells and marks three, rightward from its
    // own. Part cells are cut off, so a width of 2.5 cells marks two.
    for (int column = 0; column < static_cast<int>(cells.x); ++column)
        for (int row = 0; row < static_cast<int>(cells.y); ++row) m_MarchingSquares->AddTile(first + Cell{column, row});
}

void LevelGroup::Outline(MapImporter& importer) {
    // Without InitOutline there is nothing to draw, and a finished outline is not placed a second
    // time.
    if (!m_MarchingSquares || m_MarchingSquares->finished) return;
    for (Cell cell : m_MarchingSquares->PixelOutline())
        importer.InstantiateTile(OUTLINE_TILE, *m_OutlineHolder, cell, nullptr);
    Log::Info("outlined: {}", Owner().Name());
}

}  // namespace skarvel
