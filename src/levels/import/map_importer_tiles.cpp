/*
 * Finds the template for a tile symbol and places the tile in a layer of a room. ProcessTileData
 * has to index the catalogue first; InstantiateTile then makes a tile from the template that
 * ChooseTemplate picks, or takes one already painted by CreateAutoTile. Both kinds go through the
 * same steps: parent, place, record, enlisting in the room and, last, the setup message.
 */
#include <cmath>

#include "core/sorting_layers.h"
#include "enemies/hazards/spike.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/cell.h"
#include "levels/rooms/level.h"
#include "levels/rooms/reset.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

// Has to match the name of a template in the catalogue; otherwise an unknown wall tile leaves a
// gap.
constexpr const char* STAND_IN_TILE_INTERACTABLE = "Skulltile_Square16";
/// The layer of walls, where a hole would let the hero out of the room.
constexpr std::string_view WALL_LAYER = "t";

/// By `AUTO_TILE_LAYER`.
const std::array SORTING_LAYERS{&sorting::BACKGROUND, &sorting::FOREGROUND_ENV, &sorting::INTERACTABLE_ENV};

// Rounds each side to whole cells, but never below one: a sprite 2.4 cells wide gets a box of 2,
// and one of 0.3 cells gets 1. The offset of half the size makes the box run right and down from
// the object's origin.
void FitToWholeCells(BoxCollider& box, Vec2 spriteSize) {
    const auto rounded = [](float units) { return CELL_UNITS * std::max(1.0f, std::nearbyint(units / CELL_UNITS)); };
    const Vec2 size{rounded(spriteSize.x), rounded(spriteSize.y)};
    box.SetSize(size);
    box.SetOffset({size.x / 2, -size.y / 2});
}

SpriteRenderer* Show(Object& part, Sprite sprite, const AutoTile& tile, const Component& asker) {
    SpriteRenderer* renderer = Found(part.Get<SpriteRenderer>(), asker, "a sprite renderer on an auto tile's picture");
    if (!renderer) return nullptr;
    renderer->sprite = sprite;
    // The enum's value is used as an index without a range check, so a new AUTO_TILE_LAYER needs
    // its entry in SORTING_LAYERS at the same position.
    renderer->sortingLayer = *SORTING_LAYERS[static_cast<int>(tile.layer)];
    renderer->sortingOrder = tile.sortingOrder;
    return renderer;
}

// A tile without TileData gets no record, and RoomBuilder then leaves it out of the layer's table,
// so it is neither merged nor found by its cell.
void RecordPlace(Object& tile, const std::string& symbol, Cell cell, Level* room) {
    TileData* record = tile.Get<TileData>();
    if (!record) return;
    record->m_TileX = cell.column;
    record->m_TileY = cell.row;
    record->m_LevelRef = room;
    record->m_NameRef = symbol;
}

void EnlistInRoom(Object& tile, Level& room) {
    if (Spike* spike = tile.Get<Spike>()) room.m_Spikes.push_back(spike);
    if (Reset* reset = tile.Get<Reset>()) room.m_Resetable.push_back(reset);
}

}  // namespace

void MapImporter::ProcessTileData() {
    Log::Info("<color=cyan>PROCESSING TILE DATA..</color>");
    // Both containers are emptied first, so the catalogue can be processed again without old
    // entries staying behind.
    m_TileList.clear();
    m_TileIndex.clear();
    for (const auto& [categoryId, templates] : m_TileDataAsset.m_TileCatalogue) {
        TileCategory& category = m_TileList.emplace_back(categoryId);
        for (Template tile : templates) {
            if (!tile) {
                Log::Error("<color=red>MISSING GAME OBJECT IN TILE CATALOGUE: </color>{}", categoryId);
                continue;
            }
            category.m_Tiles.Add(tile.Name(), tile);
            m_TileIndex.try_emplace(tile.Name(), tile);
        }
    }
}

Template MapImporter::GetTilePrefab(const std::string& symbol) const {
    const auto entry = m_TileIndex.find(symbol);
    return entry == m_TileIndex.end() ? Template() : entry->second;
}

Template MapImporter::ChooseTemplate(const std::string& symbol, const Object& parent, const Level* room) const {
    if (const Template tile = GetTilePrefab(symbol)) return tile;
    const std::string roomName = room ? room->Name() : "";
    const Template standIn = parent.Name() == WALL_LAYER ? GetTilePrefab(STAND_IN_TILE_INTERACTABLE) : Template();
    if (standIn)
        Log::Warning("<color=yellow>Tile:\t{} replaced with dummy in {}</color>", symbol, roomName);
    else
        Log::Warning("<color=yellow>Tile:\t{} not found in level: {}</color>", symbol, roomName);
    return standIn;
}

Object* MapImporter::InstantiateTile(const std::string& symbol, Object& parent, Cell cell, Level* room,
                                     Object* autoTile) {
    Object* tile = autoTile;
    if (autoTile) {
        // An auto tile was named by hand, so it is given the suffix for instances here.
        autoTile->SetName(autoTile->Name() + std::string(Template::INSTANCE_SUFFIX));
    } else if (const Template source = ChooseTemplate(symbol, parent, room)) {
        tile = &source.Instantiate(Vec2::ZERO);
    } else {
        return nullptr;
    }
    tile->SetParent(&parent);
    // Rows count downwards while y grows upwards, hence the minus: column 3, row 2 at 16 units to
    // a cell lands at (48, -32). The place is local, so the parent must be set first.
    tile->SetLocalPosition(Vec2{static_cast<float>(cell.column), static_cast<float>(-cell.row)} * m_ScaleFactor);
    RecordPlace(*tile, symbol, cell, room);
    if (room) EnlistInRoom(*tile, *room);
    // Sent last so that whatever answers it can already rely on the tile's parent, place and
    // record.
    tile->Send("TileSetup");
    return tile;
}

const AutoTile* MapImporter::FindAutoTile(std::string_view name) const {
    const auto entry = m_AutoTiles.find(name);
    return entry == m_AutoTiles.end() ? nullptr : &entry->second;
}

// Paints an instance from the recipe. Only a solid tile has a box, sized from the lit sprite; the
// shade is shown only if the recipe asks for lighting.
Object& MapImporter::CreateAutoTile(const std::string& name, const AutoTile& tile) const {
    const bool isSolid = tile.type == AUTO_TILE_TYPE::SOLID_TILE;
    Object& root = (isSolid ? m_AutoSolidTile : m_AutoStampPrefab).Instantiate();
    root.SetName(name);
    BoxCollider* box = isSolid ? Found(root.Get<BoxCollider>(), *this, "a box on its solid auto tile") : nullptr;
    if (box) FitToWholeCells(*box, tile.light.Size());

    Object& picture = *root.FindChild(AUTO_TILE_PICTURE);
    // Moves the picture right by half its width, 24 for a sprite 48 wide, so that a sprite centred
    // on its pivot starts at the root's x, as the box does.
    picture.SetLocalPosition({tile.light.Size().x / 2, 0});
    SpriteRenderer* lit = Show(picture, tile.light, tile, *this);

    Object& lighting = *root.FindChild(AUTO_TILE_SHADE);
    lighting.SetActive(tile.lighting);
    // A tile without lighting keeps the template's own material; the mask material goes on the lit
    // picture only when there is a shade to go with it.
    if (!tile.lighting) return root;
    if (lit) lit->material = m_MaterialForMask;
    // The shade is a child of the picture, so a local place of zero lays it exactly over the
    // picture.
    lighting.SetLocalPosition(Vec2::ZERO);
    SpriteRenderer* unlit = Show(lighting, tile.dark, tile, *this);
    if (unlit && tile.darkness) unlit->color = Color::BLACK;
    return root;
}

}  // namespace skarvel
