/*
 * Builds one room from a parsed level file. The constructor makes the room object; Build then
 * joins it to its group, sets its bounds and adds the file's elements in their order. Each cell of
 * a tile layer goes through FillCell, which places the tile and enters it in the layer's table and
 * in the room's lists. The tables stay in m_Layers, where ReferenceTileAt looks tiles up by cell,
 * so it can see only the layers added before it is called.
 */
#include "levels/import/room_builder.h"

#include <limits>

#include "core/physics_layers.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/import/tile_merging.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"

namespace skarvel {
namespace {

constexpr std::string_view AUTO_PREFIX = "auto_";
constexpr Vec2 GEM_REACH{32, 32};
// Starting value for a layer's corners: the first recorded tile replaces both, and a layer with
// none keeps a min greater than its max.
constexpr int FAR = std::numeric_limits<int>::max();

void Mirror(const Object& tile) {
    for (SpriteRenderer* renderer : tile.GetAllAtOrBelow<SpriteRenderer>()) renderer->flipX = true;
}

}  // namespace

RoomBuilder::RoomBuilder(MapImporter& importer, const std::string& roomName)
    : m_Importer(importer), m_Room(Object::Create(roomName, &importer.Owner()).Add<Level>()) {
    m_Room.Setup();
}

Object& RoomBuilder::Build(const LevelFile& file, const std::string& worldId) {
    // A room without a group stays directly under the importer's object and has no group object,
    // which FillCell checks before drawing the outline.
    if (!file.group.empty()) JoinGroup(file, worldId);
    // Has to come before the elements, because tile layers divide by the room's width to find
    // rows.
    SetBounds(file);
    m_Room.m_LevelIndex = m_Importer.GetLevelIndex(m_Room.Name());
    m_Room.m_LevelLinks = file.links;
    for (const auto& element : file.elements) std::visit([this](const auto& part) { Add(part); }, element);
    return m_Room.Owner();
}

void RoomBuilder::JoinGroup(const LevelFile& file, const std::string& worldId) {
    Object& group = *m_Importer.GetGroup(file.group, true);
    m_Room.Owner().SetParent(&group);
    // The file gives the place in cells relative to the group, so it is set after the parent: (40,
    // 0) at 16 units to a cell becomes (640, 0).
    m_Room.Owner().SetLocalPosition(Vec2{static_cast<float>(file.x), static_cast<float>(file.y)} *
                                    m_Importer.m_ScaleFactor);
    m_Room.m_Group = file.group;
    m_Room.m_GroupObject = &MadeWith<LevelGroup>(group);
    m_Room.m_GroupObject->m_World = worldId;
    m_Room.m_GroupObject->InitOutline();
}

void RoomBuilder::SetBounds(const LevelFile& file) {
    m_Room.m_Width = file.width;
    m_Room.m_Height = file.height;
    m_Room.m_X = file.x;
    m_Room.m_Y = file.y;

    const Vec2 size = Vec2{static_cast<float>(file.width), static_cast<float>(file.height)} * m_Importer.m_ScaleFactor;
    m_Room.Owner().SetLayer(layers::LEVEL_BOUNDS);
    m_Room.m_Bounds = &m_Room.Owner().Add<BoxCollider>();
    m_Room.m_Bounds->SetSize(size);
    // The room's origin is its top left corner, so the box is centred half a size right and down:
    // 40 by 20 cells at 16 units make a box of 640 by 320 with its offset at (320, -160).
    m_Room.m_Bounds->SetOffset({size.x / 2, -size.y / 2});
}

void RoomBuilder::Add(const LevelFile::TileLayer& layer) {
    // A repeated layer name starts with an empty table again, so look-ups then find only the later
    // layer's tiles.
    LayerInProgress built{Object::Create(layer.name), m_Layers[layer.name] = {}, {FAR, FAR}, {-FAR, -FAR}};
    // Cells are numbered row by row: in a room 40 cells wide, index 85 is column 5, row 2. A run
    // may therefore carry on from the end of one row into the next.
    for (const LevelFile::Run& run : layer.runs)
        for (int index = run.firstCell; index < run.firstCell + run.count; ++index)
            FillCell(run, {index % m_Room.m_Width, index / m_Room.m_Width}, built);
    // Merging waits until the layer is full, as it needs all the tiles and their final extent.
    MergeTiles(built.tiles, built.min, built.max);
    // Keeping the local place carries the tiles along to wherever the room stands; keeping the
    // world place would leave them behind when the room is away from the origin.
    built.object.SetParent(&m_Room.Owner(), Object::Keep::LOCAL_PLACE);
}

void RoomBuilder::FillCell(const LevelFile::Run& run, Cell cell, LayerInProgress& layer) {
    if (run.symbol == "NoLookConnections") return KeepCameraStillFor(cell);
    // The shift moves the tile and its record but not the outline: with a shift of 1, a tile from
    // column 5 is placed and recorded in column 6, while the outline still gets column 5.
    Object* tile = PlaceTile(run.symbol, cell + Cell{run.columnShift, 0}, layer.object);
    if (!tile) return;
    EnterInTable(*tile, layer);
    EnterInRoom(*tile, run.symbol);
    if (m_Room.m_GroupObject) m_Room.m_GroupObject->AddOutlineTile(cell, *tile, m_Importer.m_ScaleFactor, m_Room);
    if (run.mirrored) Mirror(*tile);
}

// The prefix is cut off before the look-up, and the shortened name is also what the tile's record
// keeps. An unknown recipe gives null before anything is created.
Object* RoomBuilder::PlaceTile(const std::string& symbol, Cell cell, Object& parent) {
    if (!symbol.starts_with(AUTO_PREFIX)) return m_Importer.InstantiateTile(symbol, parent, cell, &m_Room);
    const std::string name = symbol.substr(AUTO_PREFIX.size());
    const AutoTile* recipe = m_Importer.FindAutoTile(name);
    if (!recipe) return nullptr;
    return m_Importer.InstantiateTile(name, parent, cell, &m_Room, &m_Importer.CreateAutoTile(name, *recipe));
}

void RoomBuilder::EnterInTable(Object& tile, LayerInProgress& layer) {
    TileData* record = tile.Get<TileData>();
    if (!record) return;
    RefuseMergeWithoutParts(*record);
    const Cell cell{record->m_TileX, record->m_TileY};
    // A later tile in the same cell takes the earlier one's entry, though both objects stay in the
    // layer.
    layer.tiles[cell] = record;
    layer.min = {std::min(layer.min.column, cell.column), std::min(layer.min.row, cell.row)};
    layer.max = {std::max(layer.max.column, cell.column), std::max(layer.max.row, cell.row)};
    if (record->m_NameRef != LevelStart::GREENGEM) return;
    if (BoxCollider* reach = Found(tile.GetAtOrBelow<BoxCollider>(), *record, "a box collider to pick it up by"))
        reach->SetSize(GEM_REACH);
}

// Symbols are matched by a part of their text, so variants count too. A main start goes into both
// m_PlayerStart and the list of starts; if there are several, m_PlayerStart keeps the last.
void RoomBuilder::EnterInRoom(Object& tile, const std::string& symbol) {
    if (tile.HasTag(tags::LEVEL_CULLING)) m_Room.m_LevelBasedCullingList.push_back(&tile);
    const bool isMainStart = Contains(symbol, "PlayerSpawn");
    if (isMainStart) m_Room.m_PlayerStart = &tile;
    if (isMainStart || Contains(symbol, "AltSpawn")) m_Room.m_PlayerStarts.push_back(&tile);
    if (Contains(symbol, "CheckpointTeleporter")) EnterPadInGroup(tile);
}

Object* RoomBuilder::ReferenceTileAt(Cell cell) const {
    const auto layer = m_Layers.find(m_Importer.m_PathLayerTag);
    if (layer == m_Layers.end()) return nullptr;
    const auto entry = layer->second.find(cell);
    return entry == layer->second.end() ? nullptr : &entry->second->Owner();
}

}  // namespace skarvel
